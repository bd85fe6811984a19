/*
 * Drives simulated touches through the event dispatcher and compares the callbacks that fire, in
 * order, with an expected list. The fixture runs a scene, recorder() builds listeners that append
 * their phase and name to the shared trace_, and a test registers them with a fixed priority or on
 * a node before it touches the screen. Some tests also remove nodes, hide them or add listeners
 * from inside a callback, to pin down what the dispatcher does when its data changes under it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// One row of a case. globalZ matters only when fixedPriority is 0, because only then is a node
// made to carry it.
struct ListenerSetup {
  const char* name;
  int fixedPriority;  // 0: scene-graph listener on its own child of the scene
  float globalZ;
  // Becomes the return value of onTouchBegan. A listener that returns false hears nothing more of
  // that touch.
  bool claims;
  // Takes effect only together with a claim, as the case "swallowing without a claim hides
  // nothing" shows.
  bool swallows;
};

// The order of listeners is part of the input: rows become siblings in that order, and among equal
// global z the later sibling is asked first.
struct DispatchCase {
  const char* what;
  std::vector<ListenerSetup> listeners;
  Trace expected;  // began, moved and ended of one touch
};

class EventDispatchTest : public ::testing::Test {
 protected:
  EventDispatchTest() {
    scene_ = Scene::create();
    Director::getInstance()->runWithScene(scene_);
  }

  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // The callbacks copy name, because callers pass temporaries that are gone before the first
  // touch. A test that needs its own began callback overwrites that one afterwards and keeps the
  // other three.
  EventListenerTouchOneByOne* recorder(const std::string& name, bool claims, bool swallows) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallows);
    l->onTouchBegan = [this, name, claims](Touch*, Event*) {
      trace_.push_back("began " + name);
      return claims;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) { trace_.push_back("moved " + name); };
    l->onTouchEnded = [this, name](Touch*, Event*) { trace_.push_back("ended " + name); };
    l->onTouchCancelled = [this, name](Touch*, Event*) { trace_.push_back("cancel " + name); };
    return l;
  }

  // The node goes in with the default local z, so among equal global z a later call yields a node
  // that is drawn later and hit earlier.
  Node* addNode(float globalZ) {
    Node* node = Node::create();
    node->setGlobalZOrder(globalZ);
    scene_->addChild(node);
    return node;
  }

  // Declared first, so it is ready when the constructor body asks the Director to run a scene. It
  // is also destroyed last, after trace_, so nothing that fires during engine teardown may write
  // to the trace.
  testing::TestEngine engine_;
  Scene* scene_ = nullptr;
  Trace trace_;
};

// The expected order has three stages: negative fixed priorities rising, scene-graph listeners
// from topmost to bottommost, then positive fixed priorities rising. In the first case that gives
// -5, -1, then top with global z 2, then b before a because b was added later, then 1 and 3.
TEST_F(EventDispatchTest, OrderClaimAndSwallowFollowTheTable) {
  const std::vector<DispatchCase> cases = {
      {"order without claims",
       {{"p3", 3, 0, false, false},
        {"a", 0, 0, false, false},
        {"p-1", -1, 0, false, false},
        {"b", 0, 0, false, false},
        {"top", 0, 2, false, false},
        {"p1", 1, 0, false, false},
        {"p-5", -5, 0, false, false}},
       {"began p-5", "began p-1", "began top", "began b", "began a", "began p1", "began p3"}},
      {"claims without swallowing share the touch",
       {{"a", 0, 0, true, false}, {"b", 0, 0, true, false}, {"p1", 1, 0, false, false}},
       {"began b", "began a", "began p1", "moved b", "moved a", "ended b", "ended a"}},
      {"a swallowing claim hides the touch from everyone after it",
       {{"back", 0, 0, true, false},
        {"front", 0, 1, true, true},
        {"p-1", -1, 0, true, false},
        {"p1", 1, 0, true, false}},
       {"began p-1", "began front", "moved p-1", "moved front", "ended p-1", "ended front"}},
      {"swallowing without a claim hides nothing",
       {{"back", 0, 0, true, false}, {"front", 0, 1, false, true}},
       {"began front", "began back", "moved back", "ended back"}},
      {"a negative fixed priority swallows before the scene graph",
       {{"a", 0, 5, true, true}, {"p-2", -2, 0, true, true}},
       {"began p-2", "moved p-2", "ended p-2"}},
  };
  for (const DispatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one dispatcher and one scene, so listeners, nodes and trace of the previous
    // case must go first or they would show up in this one.
    dispatcher()->removeAllEventListeners();
    scene_->removeAllChildren();
    trace_.clear();
    for (const ListenerSetup& setup : c.listeners) {
      auto* l = recorder(setup.name, setup.claims, setup.swallows);
      if (setup.fixedPriority != 0) {
        dispatcher()->addEventListenerWithFixedPriority(l, setup.fixedPriority);
      } else {
        dispatcher()->addEventListenerWithSceneGraphPriority(l, addNode(setup.globalZ));
      }
    }
    // Separate phases rather than tap(), which produces no moved. A claimant that is not hidden by
    // a swallower thus leaves three entries, a listener without a claim just its began.
    engine_.touchBegan({10, 10});
    engine_.touchMoved({12, 10});
    engine_.touchEnded({12, 10});
    EXPECT_EQ(trace_, c.expected);
  }
}

// The listeners are registered in the reverse of the expected order, so a dispatcher that went by
// registration would fail. With global z equal everywhere, the local z of 1 and -1 puts one child
// over the parent and the other behind it.
TEST_F(EventDispatchTest, LaterDrawnSiblingAndLocalZDecideAmongEqualGlobalZ) {
  Node* parent = addNode(0);
  Node* behind = Node::create();
  Node* over = Node::create();
  parent->addChild(over, 1);
  parent->addChild(behind, -1);  // drawn before its parent, so hit after it
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("behind", false, false), behind);
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("parent", false, false), parent);
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("over", false, false), over);
  engine_.tap({1, 1});
  EXPECT_EQ(trace_, (Trace{"began over", "began parent", "began behind"}));
}

// The first listener claims touch 0 alone, the second claims both. If claims were kept per
// listener instead of per touch, the end of touch 1 would reach the first one too.
TEST_F(EventDispatchTest, TouchIdsAreTrackedApart) {
  auto* first = recorder("first", true, false);
  // Replaces the recorder's callback, so the claims argument given above no longer counts and the
  // touch id decides.
  first->onTouchBegan = [this](Touch* t, Event*) {
    trace_.push_back("began first " + std::to_string(t->getID()));
    return t->getID() == 0;
  };
  dispatcher()->addEventListenerWithFixedPriority(first, 1);
  dispatcher()->addEventListenerWithFixedPriority(recorder("second", true, false), 2);
  engine_.touchBegan({0, 0}, 0);
  engine_.touchBegan({0, 0}, 1);
  // Drops the began entries, leaving just the end of touch 1 to compare. Touch 0 stays down.
  trace_.clear();
  engine_.touchEnded({0, 0}, 1);
  EXPECT_EQ(trace_, (Trace{"ended second"}));
}

TEST_F(EventDispatchTest, ListenersAddedDuringDispatchWaitForTheNextEvent) {
  auto* adder = recorder("adder", false, false);
  adder->onTouchBegan = [this](Touch*, Event*) {
    trace_.push_back("began adder");
    // True in the first tap only, while the adder is alone; the second tap finds two listeners and
    // adds no more. The late one has priority 2, behind the adder, so a dispatcher walking its
    // live list would already call it in the first tap.
    if (dispatcher()->listenerCount() == 1)
      dispatcher()->addEventListenerWithFixedPriority(recorder("late", false, false), 2);
    return false;
  };
  dispatcher()->addEventListenerWithFixedPriority(adder, 1);
  engine_.tap({0, 0});
  engine_.tap({0, 0});
  EXPECT_EQ(trace_, (Trace{"began adder", "began adder", "began late"}));
}

TEST_F(EventDispatchTest, ListenerRemovedDuringDispatchIsNotCalled) {
  auto* victim = recorder("victim", true, false);
  Node* victimNode = addNode(0);
  dispatcher()->addEventListenerWithSceneGraphPriority(victim, victimNode);
  auto* remover = recorder("remover", false, false);
  remover->onTouchBegan = [this, victimNode](Touch*, Event*) {
    trace_.push_back("began remover");
    victimNode->removeFromParent();  // its listener dies with it
    return false;
  };
  // Priority -1 runs before the scene graph, so the node vanishes after the event has started but
  // before the victim's turn.
  dispatcher()->addEventListenerWithFixedPriority(remover, -1);
  engine_.tap({0, 0});
  EXPECT_EQ(trace_, (Trace{"began remover"}));
  EXPECT_EQ(dispatcher()->listenerCount(), 1u);
}

// Each skipped listener would claim the touch if it were asked, so a missed check shows up as an
// extra began entry.
TEST_F(EventDispatchTest, DisabledHiddenAndOffSceneListenersAreSkipped) {
  auto* disabled = recorder("disabled", true, false);
  disabled->setEnabled(false);
  dispatcher()->addEventListenerWithFixedPriority(disabled, 1);

  Node* hiddenParent = addNode(0);
  // Hidden on the parent while the child's own flag stays visible, so the dispatcher has to take
  // the ancestors into account.
  hiddenParent->setVisible(false);
  Node* hiddenChild = Node::create();
  hiddenParent->addChild(hiddenChild);
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("hidden", true, false),
                                                       hiddenChild);

  Node* offScene = Node::create();
  // No parent owns this node, so an explicit reference keeps it alive through the tap.
  offScene->retain();
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("offscene", true, false), offScene);
  dispatcher()->addEventListenerWithFixedPriority(recorder("live", false, false), 2);

  engine_.tap({0, 0});
  EXPECT_EQ(trace_, (Trace{"began live"}));
  // Balances retain(). EXPECT_EQ does not leave the test on failure, so this line is reached
  // either way.
  offScene->release();
}

// Visibility is checked when a touch begins, not afterwards. The first tap hides the button in its
// began yet still delivers the ended; the second tap finds it hidden and adds nothing, so two taps
// leave one pair.
TEST_F(EventDispatchTest, ClaimantHiddenDuringTheTouchStillHearsItsEnd) {
  Node* button = addNode(0);
  auto* l = recorder("button", true, false);
  l->onTouchBegan = [this, button](Touch*, Event*) {
    trace_.push_back("began button");
    button->setVisible(false);
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
  engine_.tap({0, 0});
  engine_.tap({0, 0});
  EXPECT_EQ(trace_, (Trace{"began button", "ended button"}));
}

TEST_F(EventDispatchTest, NodeRemovingItselfInsideItsTouchCallbacksStaysAliveUntilReturn) {
  struct Button : Node {
    // Must be set before the button can die, because the destructor writes through it.
    std::vector<std::string>* trace = nullptr;
    std::string label = "button";
    ~Button() override { trace->push_back("destroyed"); }
  };
  for (const bool inBegan : {true, false}) {
    SCOPED_TRACE(inBegan ? "removed in began" : "removed in ended");
    trace_.clear();
    auto* button = new Button();
    button->autorelease();
    button->trace = &trace_;
    scene_->addChild(button);
    auto* l = EventListenerTouchOneByOne::create();
    // Reads label after the scene has let go of the button. Unless the dispatcher holds a
    // reference during the callback, this would read freed memory, and "destroyed" would come
    // before the phase entry.
    auto removeSelf = [this, button](const char* phase) {
      button->removeFromParent();
      trace_.push_back(std::string(phase) + " " + button->label);  // still alive here
    };
    l->onTouchBegan = [removeSelf, inBegan](Touch*, Event*) {
      if (inBegan) removeSelf("began");
      return true;
    };
    l->onTouchEnded = [removeSelf, inBegan](Touch*, Event*) {
      if (!inBegan) removeSelf("ended");
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, button);
    engine_.runFrames(1);  // the pool lets go of the button: the scene is its only owner
    engine_.tap({0, 0});
    EXPECT_EQ(trace_, (Trace{inBegan ? "began button" : "ended button", "destroyed"}));
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
  }
}

TEST_F(EventDispatchTest, FixedListenersOutliveSceneReplaceButSceneGraphOnesDie) {
  dispatcher()->addEventListenerWithFixedPriority(recorder("fixed", false, false), 1);
  dispatcher()->addEventListenerWithSceneGraphPriority(recorder("node", false, false), addNode(0));
  // The old scene is given up here, so scene_ must not be used from this point on. The frame that
  // follows lets the switch happen before the tap.
  Director::getInstance()->replaceScene(Scene::create());
  engine_.runFrames(1);
  engine_.tap({0, 0});
  EXPECT_EQ(trace_, (Trace{"began fixed"}));
  EXPECT_EQ(dispatcher()->listenerCount(), 1u);
}

TEST_F(EventDispatchTest, BackKeyReachesKeyListeners) {
  std::vector<KeyCode> released;
  auto* keys = EventListenerKeyboard::create();
  // Captures a local by reference, so the listener must not fire once the test body has returned.
  keys->onKeyReleased = [&released](KeyCode key, Event*) { released.push_back(key); };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, addNode(0));
  engine_.pressBack();
  EXPECT_EQ(released, std::vector<KeyCode>{KeyCode::KEY_BACK});
}

}  // namespace
}  // namespace engine
