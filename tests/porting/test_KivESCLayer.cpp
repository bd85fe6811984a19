/*
 * Checks that the exit layer shields the game beneath it and what each answer does: No removes the
 * layer and lets touches through again, Yes runs the application's background handler and then
 * ends the director. Two listeners under the layer feed one counter, so a single number shows
 * whether anything got past.
 */
#include "porting/KivESCLayer.h"

#include <gtest/gtest.h>

#include "kiv_fixture.h"

namespace {

constexpr engine::point kYesCentre{120.0f, 648.0f};  // 240 x 120, flush left
constexpr engine::point kNoCentre{550.0f, 648.0f};   // 180 x 80, flush right

// The exit layer opened over a game layer with a touchable child and the game scene's
// fixed-priority listener, as the Back-key handler opens it.
class ExitLayerTest : public KivTest {
 protected:
  ExitLayerTest() {
    child = engine::Node::create();
    child->setContentSize(engine::Size(640, 1136));
    gameLayer->addChild(child);
    auto* childTouches = engine::EventListenerTouchOneByOne::create();
    childTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++reached;
      // Claiming the touch makes its moves and its end arrive here too, so a leak at any stage is
      // counted.
      return true;
    };
    childTouches->onTouchMoved = [this](engine::Touch*, engine::Event*) { ++reached; };
    childTouches->onTouchEnded = [this](engine::Touch*, engine::Event*) { ++reached; };
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    dispatcher->addEventListenerWithSceneGraphPriority(childTouches, child);
    auto* sceneTouches = engine::EventListenerTouchOneByOne::create();
    sceneTouches->onTouchBegan = childTouches->onTouchBegan;
    dispatcher->addEventListenerWithFixedPriority(sceneTouches, 1);

    layer = KivESCLayer::create();
    layer->setGlobalZOrder(1001.0f);
    gameLayer->addChild(layer);
    kiv()->isEscLayerShown = true;
    engine().runFrames(1);
  }

  // Reads through the layer pointer; the No test, where the layer has been removed, searches the
  // game layer instead.
  bool LayerShown() const { return layer->getParent() != nullptr; }

  engine::Node* child = nullptr;
  KivESCLayer* layer = nullptr;
  int reached = 0;  // touch callbacks that reached the game scene or its child
};

TEST_F(ExitLayerTest, FingerSweptAcrossTheGameReachesNothingUnderTheLayer) {
  engine().touchBegan(engine::point(20.0f, 300.0f));
  for (float x = 40.0f; x <= 620.0f; x += 40.0f) engine().touchMoved(engine::point(x, 300.0f));
  engine().touchEnded(engine::point(620.0f, 300.0f));
  engine().runFrames(1);
  EXPECT_EQ(reached, 0);
  EXPECT_TRUE(LayerShown());
  EXPECT_TRUE(kiv()->isEscLayerShown);
}

TEST_F(ExitLayerTest, NoClosesTheLayerAndTouchesReachTheGameAgain) {
  engine().tap(kNoCentre);
  engine().runFrames(1);
  EXPECT_FALSE(kiv()->isEscLayerShown);
  EXPECT_TRUE(LayerChildren<KivESCLayer>().empty());
  // The same point as before, now with no layer to take the touch.
  engine().tap(kNoCentre);
  EXPECT_GT(reached, 0);
}

TEST_F(ExitLayerTest, YesSavesBeforeTheLoopEnds) {
  RecordingApplication app;
  engine().tap(kYesCentre);
  EXPECT_EQ(app.backgroundCalls, 1);
  // Noted inside the handler: the director had not ended when the save was made.
  EXPECT_FALSE(app.endedAtBackground);
  EXPECT_EQ(engine().settings().data().at("saved"), 1);
  EXPECT_TRUE(engine::Director::getInstance()->isEnded());
  // Yes leaves the flag set; only No clears it.
  EXPECT_TRUE(kiv()->isEscLayerShown);
}

}  // namespace
