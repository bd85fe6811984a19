/*
 * Checks when updates and timers start, wait, repeat and stop as the test steps frames by hand.
 * Callbacks write to a trace or a counter, which is compared after a fixed number of frames. Nodes
 * start out in the autorelease pool, so each test adds its node to the running scene or retains it
 * before the first frame.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// Removes itself from its parent inside its own update, then touches its members.
class SelfRemover final : public Node {
 public:
  static SelfRemover* create(Trace* trace) {
    auto* node = createRef<SelfRemover>();
    node->trace_ = trace;
    return node;
  }
  // Uses trace_ without a null check, so nodes must be made through create, and the trace must
  // outlive them.
  ~SelfRemover() override { trace_->push_back("destroyed"); }
  void update(float) override {
    removeFromParent();
    // The parent has let go by now, so reading label_ is valid only if something else holds the
    // node until update returns.
    trace_->push_back("updated " + label_);
  }

 private:
  Trace* trace_ = nullptr;
  std::string label_ = "node";
};

class SchedulerTest : public ::testing::Test {
 protected:
  SchedulerTest() {
    Director::getInstance()->runWithScene(Scene::create());
    scene_ = Director::getInstance()->getRunningScene();
  }
  // Comes before engine_ so that it is destroyed later; nodes that die with the engine may still
  // write to it.
  Trace trace_;
  testing::TestEngine engine_;
  Scene* scene_ = nullptr;
};

TEST_F(SchedulerTest, NodeRemovingItselfInsideItsUpdateDiesAfterTheCallback) {
  SelfRemover* node = SelfRemover::create(&trace_);
  scene_->addChild(node);
  node->scheduleUpdate();
  engine_.runFrames(3);
  EXPECT_EQ(trace_, (Trace{"updated node", "destroyed"}));
}

TEST_F(SchedulerTest, NodeRemovingItselfInsideItsTimerDiesAfterTheCallback) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->schedule(
      [this, node](float) {
        node->removeFromParent();
        // Removal has already dropped the timer whose callback is running, and the node must still
        // be alive to answer.
        trace_.push_back(node->isScheduled("tick") ? "still scheduled" : "unscheduled");
      },
      "tick");
  engine_.runFrames(3);
  EXPECT_EQ(trace_, Trace{"unscheduled"});
}

TEST_F(SchedulerTest, RepeatingTimersKeepTheirPhaseAndOneShotsStop) {
  Node* node = Node::create();
  scene_->addChild(node);
  int repeats = 0, once = 0;
  // 0.3125 s is two and a half frames. Ticks fall due at 0.3125, 0.625 and 0.9375 s; frames 3, 5
  // and 8 end at 0.375, 0.625 and 1.0 s. These numbers are exact in binary, so frame 5 is not
  // missed by rounding.
  node->schedule([&](float) { ++repeats; }, 0.3125f, "repeat");
  node->scheduleOnce([&](float) { ++once; }, 0.3125f, "once");
  // Frames of 0.125 s: the ticks fall in frames 3, 5 and 8; without the phase
  // carried over only in frames 3 and 6.
  engine_.runFrames(8, 0.125f);
  EXPECT_EQ(repeats, 3);
  EXPECT_EQ(once, 1);
  EXPECT_FALSE(node->isScheduled("once"));
  EXPECT_TRUE(node->isScheduled("repeat"));
}

TEST_F(SchedulerTest, SchedulingInsideCallbacksRunsFromTheNextFrame) {
  Node* node = Node::create();
  scene_->addChild(node);
  node->schedule(
      [&](float) {
        trace_.push_back("first");
        // The callback cancels its own timer and then goes on using its captures, so its function
        // must not be freed before it returns.
        node->unschedule("first");
        node->schedule([&](float) { trace_.push_back("second"); }, "second");
      },
      "first");
  engine_.runFrames(3);
  EXPECT_EQ(trace_, (Trace{"first", "second", "second"}));
}

TEST_F(SchedulerTest, SchedulesWaitWhileTheNodeIsOutsideTheRunningScene) {
  Node* node = Node::create();
  // Without a parent, the pool's drain in the first frame would destroy the node.
  node->retain();
  int ticks = 0;
  node->schedule([&](float) { ++ticks; }, "tick");
  engine_.runFrames(2);
  EXPECT_EQ(ticks, 0);
  scene_->addChild(node);
  engine_.runFrames(2);
  // Exactly 2: the frames spent outside the scene are not made up for.
  EXPECT_EQ(ticks, 2);
  node->removeFromParentAndCleanup(false);  // kept, but paused
  engine_.runFrames(2);
  EXPECT_EQ(ticks, 2);
  node->release();
}

TEST_F(SchedulerTest, CleanupStopsSchedules) {
  Node* node = Node::create();
  node->retain();
  scene_->addChild(node);
  node->scheduleUpdate();
  node->schedule([](float) {}, "tick");
  node->removeFromParent();
  EXPECT_FALSE(node->isScheduled("tick"));
  EXPECT_FALSE(node->getScheduler()->isUpdateScheduled(node));
  node->release();
}

}  // namespace
}  // namespace engine
