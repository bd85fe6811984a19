/*
 * Pins down rules that cut across the engine: value types, object lifetime, opacity, rotated
 * frames, callbacks that remove things, touch claims and stored keys. Tests that need nodes set up
 * a TestEngine, step frames or inject input by hand, and read the outcome from flags or from a
 * Trace of strings. Objects made by create or createRef belong to the autorelease pool until a
 * frame drains it, so a test that keeps one longer must retain it or add it to a scene. Several
 * tests run one frame first for this reason, which leaves the scene as the only owner.
 */
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/engine.h"
#include "engine/testing.h"
#include "support/temp_dir.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// --- value types ----------------------------------------------------------------

TEST(TypesRulesTest, PointOperationsAndZeroSafeNormalize) {
  const point a(3, 4), b(-1, 2);
  EXPECT_EQ(a + b, point(2, 6));
  EXPECT_EQ(a - b, point(4, 2));
  EXPECT_EQ(a * 0.5f, point(1.5f, 2));
  EXPECT_FLOAT_EQ(a.length(), 5);
  // a - b is (4, 2), so the distance is the root of 16 + 4.
  EXPECT_FLOAT_EQ(a.distance(b), std::sqrt(20.0f));

  // (3, 4) has length 5 and gives (0.6, 0.8). Dividing a zero vector by its length would give NaN,
  // so both zero inputs, including the one with a negative zero, must come back as zero.
  const struct {
    point in, out;
  } kNormalize[] = {
      {{3, 4}, {0.6f, 0.8f}}, {{0, -2}, {0, -1}}, {{0, 0}, {0, 0}}, {{-0.0f, 0}, {0, 0}}};
  for (const auto& c : kNormalize) {
    const point n = c.in.getNormalized();
    EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y)) << c.in.x << "," << c.in.y;
    EXPECT_FLOAT_EQ(n.x, c.out.x);
    EXPECT_FLOAT_EQ(n.y, c.out.y);
  }
}

TEST(TypesRulesTest, RectContainsPointIsInclusiveOnAllFourEdges) {
  const Rect r(10, 20, 30, 40);  // x 10..40, y 20..60
  // Small enough to lie just past an edge, yet far above the spacing of floats near 60, so adding
  // it is not rounded away.
  const float justOut = 1e-3f;
  const struct {
    point p;
    bool inside;
  } kCases[] = {
      {{25, 40}, true},
      {{10, 40}, true},
      {{40, 40}, true},
      {{25, 20}, true},
      {{25, 60}, true},
      {{10, 20}, true},
      {{40, 60}, true},
      {{10 - justOut, 40}, false},
      {{40 + justOut, 40}, false},
      {{25, 20 - justOut}, false},
      {{25, 60 + justOut}, false},
  };
  for (const auto& c : kCases) EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(TypesRulesTest, BlendFactorsAreTheGlNumbers) {
  testing::TestEngine engine;
  EXPECT_EQ(BlendFunc::SRC_ALPHA, 770u);
  EXPECT_EQ(BlendFunc::ONE, 1u);
  EXPECT_EQ(BlendFunc::ONE_MINUS_SRC_ALPHA, 771u);
  EXPECT_EQ(kBlendAdditive, (BlendFunc{770, 1}));
  // ONE with ONE_MINUS_SRC_ALPHA is the blend for colours already multiplied by their alpha; that
  // is what a new sprite starts with.
  EXPECT_EQ(Sprite::create()->getBlendFunc(), (BlendFunc{1, 771}));
}

// --- reference counting, opacity --------------------------------------------------

class DeathProbe final : public Node {
 public:
  ~DeathProbe() override {
    if (destroyed) *destroyed = true;
  }
  // Borrowed flag that must outlive the probe. While it is null, the destruction goes unrecorded.
  bool* destroyed = nullptr;
};

TEST(RefRulesTest, CreateAutoreleasesAndTheFrameDrainsThePool) {
  testing::TestEngine engine;
  bool looseGone = false, keptGone = false;
  auto* loose = createRef<DeathProbe>();
  loose->destroyed = &looseGone;
  auto* kept = createRef<DeathProbe>();
  kept->destroyed = &keptGone;
  // Brings the count to 2, one for the pool and one for this test; loose stays at 1, held by the
  // pool alone.
  kept->retain();
  EXPECT_EQ(loose->getReferenceCount(), 1u);
  EXPECT_TRUE(AutoreleasePool::instance().contains(loose));

  // Draining takes one reference from each: loose drops to 0 and is destroyed, so its pointer is
  // dead from here on, while kept drops to 1.
  engine.runFrames(1);
  EXPECT_TRUE(looseGone);
  EXPECT_FALSE(keptGone);
  EXPECT_EQ(kept->getReferenceCount(), 1u);
  kept->release();
  EXPECT_TRUE(keptGone);
}

TEST(NodeRulesTest, OpacityNeverCascadesToChildren) {
  testing::TestEngine engine;
  Scene* scene = Scene::create();
  LayerColor* shade = LayerColor::create({0, 0, 0, 0});
  Sprite* parent = Sprite::create();
  Sprite* child = Sprite::create();
  scene->addChild(shade);
  shade->addChild(parent);
  parent->addChild(child);
  // With cascading, the child would come out near 200 * 64 / 255 = 50, or at 0 because shade above
  // it has alpha 0. The checks expect the values exactly as set.
  parent->setOpacity(64);
  child->setOpacity(200);

  EXPECT_EQ(shade->getOpacity(), 0);
  EXPECT_EQ(parent->getOpacity(), 64);
  EXPECT_EQ(child->getOpacity(), 200);
  for (const DrawItem& item : buildDrawList(scene)) {
    if (item.node == child) {
      EXPECT_EQ(item.node->getOpacity(), 200);
    }
  }
}

// --- sprites from rotated frames ------------------------------------------------------

TEST(SpriteRulesTest, RotatedFrameShowsItsUnrotatedSize) {
  // The plist gives the frame as 30 by 20 although it is marked as rotated. The texture rect keeps
  // that order of width and height; the content size comes from sourceSize where there is one, so
  // 34 by 26 in the first case.
  const struct {
    const char* extra;
    Size content;
  } kCases[] = {
      {"<key>sourceSize</key><string>{34,26}</string>", {34, 26}},
      {"", {30, 20}},  // no source size: the rect's unrotated size
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.extra);
    testing::TestEngine engine;
    const std::string xml = std::string(
                                "<plist><dict><key>frames</key><dict><key>shelf.png</key><dict>"
                                "<key>frame</key><string>{{44,3},{30,20}}</string>"
                                "<key>rotated</key><true/>") +
                            c.extra + "</dict></dict></dict></plist>";
    SpriteFrameCache::getInstance()->addSpriteFramesWithXml(xml, nullptr);
    Sprite* sprite = Sprite::createWithSpriteFrameName("shelf.png");
    EXPECT_TRUE(sprite->isTextureRectRotated());
    EXPECT_EQ(sprite->getTextureRect(), Rect(44, 3, 30, 20));
    EXPECT_EQ(sprite->getContentSize(), c.content);
  }
}

// --- callbacks that remove others ---------------------------------------------------

class UpdateProbe final : public Node {
 public:
  void update(float dt) override {
    if (onUpdate) onUpdate(dt);
  }
  // Empty until a test sets it; an update before that does nothing.
  std::function<void(float)> onUpdate;
};

TEST(SchedulerRulesTest, CallbacksRemovingLaterOnesStopThemAtOnce) {
  // Declared before the engine and so destroyed after it, because callbacks held by the engine
  // refer to it.
  Trace trace;
  testing::TestEngine engine;
  Director::getInstance()->runWithScene(Scene::create());
  Scene* scene = Director::getInstance()->getRunningScene();
  auto* remover = createRef<UpdateProbe>();
  auto* victim = createRef<UpdateProbe>();
  auto* timerOwner = createRef<DeathProbe>();
  bool timerOwnerGone = false;
  timerOwner->destroyed = &timerOwnerGone;
  for (Node* node :
       {static_cast<Node*>(remover), static_cast<Node*>(victim), static_cast<Node*>(timerOwner)})
    scene->addChild(node);
  engine.runFrames(1);  // the pool lets go: the scene is the only owner of each

  // The order matters: remover is scheduled first so that its update comes while the victim's
  // update and the owner's timer are still due in the same frame.
  remover->scheduleUpdate();
  victim->scheduleUpdate();
  victim->onUpdate = [&trace](float) { trace.push_back("victim update"); };
  timerOwner->schedule([&trace](float) { trace.push_back("owner timer"); }, "tick");
  remover->onUpdate = [&](float) {
    // remover is updated again in the second frame, when both pointers are dead; the cleared
    // victim pointer makes that run return early.
    if (!victim) return;
    victim->removeFromParent();
    victim = nullptr;
    // Without cleanup the timer is not taken out beforehand, so the scheduler itself must refrain
    // from calling a timer whose owner is gone.
    timerOwner->removeFromParentAndCleanup(false);  // dies with its timer still registered
  };
  engine.runFrames(2);
  EXPECT_EQ(trace, Trace{});
  EXPECT_TRUE(timerOwnerGone);
}

// --- touches and keys over a touch's life ---------------------------------------------

class TouchLifeTest : public ::testing::Test {
 protected:
  // Members are constructed before this body runs, so the engine already exists when the scene is
  // set.
  TouchLifeTest() { Director::getInstance()->runWithScene(Scene::create()); }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

  // Returning true from onTouchBegan claims the touch, which entitles the listener to its moves
  // and its end. The name is captured by value because the callbacks outlive this call.
  EventListenerTouchOneByOne* add(const std::string& name, int priority, bool swallows) {
    auto* l = EventListenerTouchOneByOne::create();
    l->setSwallowTouches(swallows);
    l->onTouchBegan = [this, name](Touch*, Event*) {
      trace.push_back("began " + name);
      return true;
    };
    l->onTouchMoved = [this, name](Touch*, Event*) {
      trace.push_back("moved " + name);
      if (onMoved) onMoved(name);
    };
    l->onTouchEnded = [this, name](Touch*, Event*) { trace.push_back("ended " + name); };
    // Lower numbers are served first, so -1 comes before 1 and 2.
    dispatcher()->addEventListenerWithFixedPriority(l, priority);
    return l;
  }

  testing::TestEngine engine;
  Trace trace;
  // Runs inside a move callback, which lets a test change the listeners in the middle of a
  // dispatch.
  std::function<void(const std::string&)> onMoved;
};

TEST_F(TouchLifeTest, ClaimsAndSwallowHoldForTheWholeTouch) {
  enum class MidTouch { kNothing, kAddBeforeAll, kRemoveSwallowerInDispatch };
  const struct {
    const char* what;
    MidTouch action;
    Trace afterBegan;
  } kCases[] = {
      {"nothing",
       MidTouch::kNothing,
       {"moved first", "moved swallower", "ended first", "ended swallower"}},
      {"a listener added after began is no claimant",
       MidTouch::kAddBeforeAll,
       {"moved first", "moved swallower", "ended first", "ended swallower"}},
      {"the swallower removed mid-touch still hides it",
       MidTouch::kRemoveSwallowerInDispatch,
       {"moved first", "ended first"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    dispatcher()->removeAllEventListeners();
    trace.clear();
    // A hook left from an earlier case would hold a pointer to a listener that has been removed.
    onMoved = nullptr;
    add("first", -1, false);
    EventListenerTouchOneByOne* swallower = add("swallower", 1, true);
    add("after", 2, false);
    engine.touchBegan({5, 5});
    // "first" claims without swallowing, so the touch goes on to the swallower, which stops it
    // before "after" at priority 2.
    EXPECT_EQ(trace, (Trace{"began first", "began swallower"}));
    trace.clear();

    // Priority -2 would put "late" ahead of the others, but it never saw the began and so gets
    // neither the move nor the end.
    if (c.action == MidTouch::kAddBeforeAll) add("late", -2, false);
    if (c.action == MidTouch::kRemoveSwallowerInDispatch) {
      // "first" removes the swallower while the move is still on its way there. The swallower then
      // gets nothing more, and "after" must not inherit the touch.
      onMoved = [this, swallower](const std::string& name) {
        if (name == "first") dispatcher()->removeEventListener(swallower);
      };
    }
    engine.touchMoved({6, 5});
    engine.touchEnded({6, 5});
    EXPECT_EQ(trace, c.afterBegan);
  }
}

TEST_F(TouchLifeTest, NodeRemovingItselfInItsKeyCallbackStaysAliveUntilReturn) {
  bool gone = false;
  auto* node = createRef<DeathProbe>();
  node->destroyed = &gone;
  Director::getInstance()->getRunningScene()->addChild(node);
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](KeyCode, Event*) {
    // This drops the scene's reference, the last one besides whatever the dispatcher holds. The
    // dispatcher has to keep the node until the callback returns, so gone is false on the next
    // line and true after pressBack.
    node->removeFromParent();
    trace.push_back(gone ? "dead inside" : "alive inside");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, node);
  engine.runFrames(1);  // the pool lets go: the scene is the only owner
  engine.pressBack();
  EXPECT_EQ(trace, Trace{"alive inside"});
  EXPECT_TRUE(gone);
}

// --- settings ---------------------------------------------------------------------

TEST(SettingsRulesTest, KeysReachTheFileAsBoundParameters) {
  const std::string path = MakeTempDir("rules-settings") + "settings.sqlite";
  // Quotes, a piece of SQL, a text that looks like a placeholder and non-ASCII bytes: each would
  // change or break a statement built by joining strings, and each must be stored literally.
  const std::vector<std::string> kKeys = {"it's", "a\"b", "x', 1); DROP TABLE settings; --", "?1",
                                          "caf\xc3\xa9 key"};
  {
    UserDefault::getInstance()->setBackend(std::make_unique<SqliteSettings>(path));
    int value = 1;
    for (const std::string& key : kKeys)
      UserDefault::getInstance()->setIntegerForKey(key.c_str(), value++);
    UserDefault::getInstance()->flush();
    EXPECT_EQ(UserDefault::getInstance()->pendingCount(), 0u);
    UserDefault::reset();
  }
  SettingsMap expected;
  // Values were handed out from 1 in list order, so the key at index 0 holds 1 and the last one 5.
  for (std::size_t i = 0; i < kKeys.size(); ++i) expected[kKeys[i]] = static_cast<int>(i) + 1;
  // A separate store object does the reading, so the result can only come from the file.
  EXPECT_EQ(SqliteSettings(path).load(), expected);
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}

}  // namespace
}  // namespace engine
