/*
 * Checks at which point of a frame the director changes scenes, sends updates and runs posted
 * tasks, and how the view fits the design canvas into a frame. A test sets up a TestEngine, gives
 * the director a scene and advances it with runFrames, or with the clock and mainLoop where the
 * exact dt matters. TracedScene and DtProbe record what reached them, and the tests compare those
 * records.
 */
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/testing.h"

namespace engine {
namespace {

using Trace = std::vector<std::string>;

// A scene that records when it enters, exits and dies.
class TracedScene final : public Scene {
 public:
  static TracedScene* create(std::string name, Trace* trace) {
    auto* scene = createRef<TracedScene>();
    // The name and the trace are set after construction, before the scene is handed out; the
    // destructor uses both.
    scene->name_ = std::move(name);
    scene->trace_ = trace;
    return scene;
  }
  ~TracedScene() override { trace_->push_back("destroyed " + name_); }
  void onEnter() override {
    Scene::onEnter();
    trace_->push_back("enter " + name_);
  }
  void onExit() override {
    Scene::onExit();
    trace_->push_back("exit " + name_);
  }

 private:
  std::string name_;
  // Not owned: the trace has to outlive the scene, whose destructor still writes to it.
  Trace* trace_ = nullptr;
};

// Records the dt of every update it gets.
class DtProbe final : public Node {
 public:
  static DtProbe* create() { return createRef<DtProbe>(); }
  void update(float dt) override { dts.push_back(dt); }
  std::vector<float> dts;
};

TEST(DirectorTest, ReplaceTakesEffectOnceAtTheStartOfTheNextFrame) {
  Trace trace;  // outlives the engine, whose reset destroys the last scene
  testing::TestEngine engine;
  Director* director = Director::getInstance();
  director->runWithScene(TracedScene::create("a", &trace));
  engine.runFrames(1);
  // Drops the entry of scene a, so the trace holds only what the replacements cause.
  trace.clear();

  director->replaceScene(TracedScene::create("b", &trace));
  Scene* last = TracedScene::create("c", &trace);
  director->replaceScene(last);  // the last replace of the frame wins
  EXPECT_EQ(trace, Trace{});
  EXPECT_NE(director->getRunningScene(), last);

  engine.runFrames(1);
  EXPECT_EQ(director->getRunningScene(), last);
  engine.runFrames(3);
  // Scene b was replaced while still pending, so it is destroyed without ever entering or exiting.
  EXPECT_EQ(trace, (Trace{"exit a", "enter c", "destroyed a", "destroyed b"}));
}

TEST(DirectorTest, PendingSceneDoesNotUpdateBeforeItEnters) {
  testing::TestEngine engine;
  Director::getInstance()->runWithScene(Scene::create());
  Scene* next = Scene::create();
  DtProbe* probe = DtProbe::create();
  next->addChild(probe);
  probe->scheduleUpdate();
  Director::getInstance()->replaceScene(next);
  EXPECT_TRUE(probe->dts.empty());
  engine.runFrames(2);
  EXPECT_EQ(probe->dts.size(), 2u);  // the replace frame updates the entered scene
}

// A frame's dt is the time since the previous frame. After a start there is no such frame to
// measure from, so the interval set on the director is used instead.
TEST(DirectorTest, FirstDtAfterTheLoopRestartsIsTheNominalInterval) {
  testing::TestEngine engine;
  Director* director = Director::getInstance();
  director->setAnimationInterval(1.0 / 30.0);
  director->runWithScene(Scene::create());
  DtProbe* probe = DtProbe::create();
  director->getRunningScene()->addChild(probe);
  probe->scheduleUpdate();

  director->mainLoop();  // the very first frame has no previous one either
  engine.clock().advanceMicros(20000);
  director->mainLoop();
  director->stopAnimation();
  // The hour passes while the loop is stopped; it must not reach the nodes as one huge dt.
  engine.clock().advanceSeconds(3600);
  director->mainLoop();  // stopped: no update
  director->startAnimation();
  director->mainLoop();
  engine.clock().advanceMicros(50000);
  director->mainLoop();

  const float nominal = 1.0f / 30.0f;
  // Four values for five loops, as the stopped one sends no update: the first frame, 20000
  // microseconds, the restart, 50000 microseconds.
  EXPECT_THAT(probe->dts, ::testing::Pointwise(::testing::FloatEq(),
                                               std::vector<float>{nominal, 0.02f, nominal, 0.05f}));
}

TEST(DirectorTest, TasksPostedFromAnotherThreadRunOnTheNextFrameInOrder) {
  testing::TestEngine engine;
  Scheduler* scheduler = Director::getInstance()->getScheduler();
  std::vector<int> ran;
  std::thread worker([&] {
    for (int i = 0; i < 100; ++i) scheduler->performInMainThread([&ran, i] { ran.push_back(i); });
  });
  // All 100 tasks are queued before the frame runs. The worker only posts them; ran is written on
  // this thread.
  worker.join();
  EXPECT_TRUE(ran.empty());
  engine.runFrames(1);
  ASSERT_EQ(ran.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
}

TEST(DirectorTest, WhileStoppedOnlyPostedTasksRun) {
  testing::TestEngine engine;
  Director* director = Director::getInstance();
  director->runWithScene(Scene::create());
  DtProbe* probe = DtProbe::create();
  director->getRunningScene()->addChild(probe);
  probe->scheduleUpdate();
  director->stopAnimation();

  int ran = 0;
  director->getScheduler()->performInMainThread([&] {
    ++ran;
    // A task posted by a task waits for the next drain.
    director->getScheduler()->performInMainThread([&] { ran += 10; });
  });
  engine.runFrames(1);
  // The first drain runs the outer task alone, giving 1; the second runs the task it posted,
  // giving 1 + 10 = 11.
  EXPECT_EQ(ran, 1);
  engine.runFrames(1);
  EXPECT_EQ(ran, 11);
  EXPECT_TRUE(probe->dts.empty());
  // Frames run while stopped do not count towards the total.
  EXPECT_EQ(director->getTotalFrames(), 0u);
}

TEST(DirectorTest, ShowAllKeepsTheWholeDesignCanvasVisible) {
  struct ViewCase {
    Size frame;
    Rect viewport;
  };
  const std::vector<ViewCase> cases = {
      {{640, 1136}, {0, 0, 640, 1136}},
      {{1280, 2272}, {0, 0, 1280, 2272}},
      {{1136, 1136}, {248, 0, 640, 1136}},  // bars left and right
      {{640, 1000}, {38.30986f, 0, 563.38028f, 1000}},
      {{1280, 1136}, {320, 0, 640, 1136}},
      {{640, 2272}, {0, 568, 640, 1136}},  // bars top and bottom
  };
  testing::TestEngine engine;
  GLView* view = Director::getInstance()->getOpenGLView();
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.frame.width);
    view->setFrameSize(c.frame.width, c.frame.height);
    // The scale is the smaller of width / 640 and height / 1136. For 640 x 1000 it is 1000 / 1136
    // = 0.88028, so the canvas is 563.38 wide and each side bar (640 - 563.38) / 2 = 38.31.
    const Rect viewport = view->getViewPortRect();
    EXPECT_NEAR(viewport.origin.x, c.viewport.origin.x, 1e-3);
    EXPECT_NEAR(viewport.origin.y, c.viewport.origin.y, 1e-3);
    EXPECT_NEAR(viewport.size.width, c.viewport.size.width, 1e-3);
    EXPECT_NEAR(viewport.size.height, c.viewport.size.height, 1e-3);
    // The bars lie outside the design canvas, so the visible area is the same for each frame
    // shape.
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 1136));
    EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), point(0, 0));
    // The viewport's top-left pixel is the canvas's top-left design point.
    const point topLeft = view->convertFrameToDesign(viewport.origin);
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    // Design y grows upwards, so the top edge is 1136 and not 0.
    EXPECT_NEAR(topLeft.y, 1136, 1e-3);
  }
}

}  // namespace
}  // namespace engine
