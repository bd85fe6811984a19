#include "porting/KivADVideoBTN.h"

#include <gtest/gtest.h>

#include "kiv_fixture.h"
#include "porting/KivADVideoLayer.h"
#include "porting/KivUpdateNode.h"

namespace {

constexpr engine::point kButtonCentreIn{90.0f, 840.0f};  // 180 x 100, top edge at 890
constexpr engine::point kShowCentre{100.0f, 648.0f};     // 200 x 100, flush left
constexpr engine::point kNoCentre{560.0f, 648.0f};       // 160 x 90, flush right
constexpr engine::point kBetweenButtons{320.0f, 648.0f};

// The game scene's cooldown node, a cooldown about to end, and a fixed-priority
// listener standing in for the game scene's own touch handling.
class VideoButtonTest : public KivTest {
 protected:
  VideoButtonTest() {
    node = KivUpdateNode::create();
    gameLayer->addChild(node);
    kiv()->updateNode = node;
    node->SetCD(0.0f);

    sceneTouches = engine::EventListenerTouchOneByOne::create();
    sceneTouches->setSwallowTouches(true);
    sceneTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++sceneTouchCount;
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        sceneTouches, 1);
  }

  KivADVideoBTN* Button() {
    auto buttons = LayerChildren<KivADVideoBTN>();
    return buttons.size() == 1 ? buttons[0] : nullptr;
  }
  KivADVideoLayer* Offer() {
    auto layers = LayerChildren<KivADVideoLayer>();
    return layers.size() == 1 ? layers[0] : nullptr;
  }
  static float SpriteX(KivADVideoBTN* button) {
    return button->getChildren().at(0)->getPositionX();
  }
  // The button out and fully slid in, then tapped open.
  void OpenOffer() {
    engine().runSeconds(2.5f);
    engine().tap(kButtonCentreIn);
    engine().runFrames(1);
    ASSERT_NE(Offer(), nullptr);
  }

  KivUpdateNode* node = nullptr;
  engine::EventListenerTouchOneByOne* sceneTouches = nullptr;
  int sceneTouchCount = 0;
};

TEST_F(VideoButtonTest, SlidesInStaysTwoMinutesSlidesOutAndRestarts) {
  engine().runFrames(1);
  KivADVideoBTN* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getGlobalZOrder(), 999.0f);
  EXPECT_TRUE(kiv()->isBtnShown);

  engine().runFrames(60);  // half way in after one second
  EXPECT_NEAR(SpriteX(button), 0.0f, 2.0f);
  engine().runFrames(61);
  EXPECT_NEAR(SpriteX(button), 90.0f, 1.6f);

  engine().runSeconds(119.5f);
  EXPECT_NEAR(SpriteX(button), 90.0f, 1.6f);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"), 0);

  engine().runSeconds(3.0f);
  EXPECT_EQ(Button(), nullptr);
  EXPECT_FALSE(kiv()->isBtnShown);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"),
            engine::clock::nowSeconds());

  engine().runSeconds(149.0f);
  EXPECT_EQ(Button(), nullptr);
  engine().runSeconds(1.5f);
  EXPECT_NE(Button(), nullptr);
}

TEST_F(VideoButtonTest, LetsTouchesThroughAndIgnoresALiftOutsideIt) {
  engine().runSeconds(2.5f);
  engine().touchBegan(kButtonCentreIn);
  engine().touchEnded(engine::point(300.0f, 840.0f));
  engine().runFrames(1);
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(sceneTouchCount, 1);
}

TEST_F(VideoButtonTest, TapOpensTheOfferAndTheButtonLeavesWithTheCooldownPaused) {
  OpenOffer();
  EXPECT_EQ(Offer()->getGlobalZOrder(), 1000.0f);
  engine().runSeconds(3.0f);
  EXPECT_EQ(Button(), nullptr);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"), 0);

  engine().runSeconds(300.0f);  // no new button while the offer waits for an answer
  EXPECT_EQ(Button(), nullptr);
  EXPECT_TRUE(kiv()->isBtnShown);
}

TEST_F(VideoButtonTest, ShowSendsTheCommandBeforeTheRestartIsStored) {
  OpenOffer();
  engine().clock().advanceSeconds(5);
  engine().tap(kShowCentre);
  EXPECT_EQ(commands, std::vector<std::string>{"ShowVideo"});
  EXPECT_EQ(cdTimeAtCommand, std::vector<int>{0});
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"),
            engine::clock::nowSeconds());
  EXPECT_FALSE(kiv()->isBtnShown);
  engine().runFrames(1);
  EXPECT_EQ(Offer(), nullptr);
}

TEST_F(VideoButtonTest, NoRestartsWithoutACommand) {
  OpenOffer();
  engine().tap(kNoCentre);
  engine().runFrames(1);
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(Offer(), nullptr);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"),
            engine::clock::nowSeconds());
  EXPECT_FLOAT_EQ(node->GetCDElapsed(), 1.0f / 60.0f);
}

TEST_F(VideoButtonTest, OfferSwallowsTouchesOutsideItsButtons) {
  OpenOffer();
  const int before = sceneTouchCount;
  engine().tap(kBetweenButtons);
  engine().runFrames(1);
  EXPECT_NE(Offer(), nullptr);
  EXPECT_EQ(sceneTouchCount, before);
  EXPECT_TRUE(commands.empty());
}

}  // namespace
