/*
 * Takes the video button through its life on a headless engine: the cooldown node makes it, it
 * slides in, stays, slides out and restarts the cooldown, or a tap opens the offer layer and sends
 * it away early. Frames, clock and touches are stepped by hand, so each test reads positions,
 * game-layer children, stored settings and host commands at a known moment. The cooldown restarts
 * once an untouched button has left or the offer is answered, and stays paused while the offer is
 * open.
 */
#include "porting/KivADVideoBTN.h"

#include <gtest/gtest.h>

#include "kiv_fixture.h"
#include "porting/KivADVideoLayer.h"
#include "porting/KivUpdateNode.h"

namespace {

constexpr engine::point kButtonCentreIn{90.0f, 840.0f};  // 180 x 100, top edge at 890
constexpr engine::point kShowCentre{100.0f, 648.0f};     // 200 x 100, flush left
constexpr engine::point kNoCentre{560.0f, 648.0f};       // 160 x 90, flush right
// The left button ends at x 200 and the right one starts at x 480, so x 320 hits neither.
constexpr engine::point kBetweenButtons{320.0f, 648.0f};

// Quarter-second frames keep every sum exact: 22.5 units a frame, so the 180-unit button
// slides in or out in 8 frames; it stays 480 frames, and the cooldown counts 600.
constexpr float kQuarter = 0.25f;

// The game scene's cooldown node, a cooldown about to end, and a fixed-priority
// listener standing in for the game scene's own touch handling.
class VideoButtonTest : public KivTest {
 protected:
  VideoButtonTest() {
    node = KivUpdateNode::create();
    gameLayer->addChild(node);
    kiv()->updateNode = node;
    // With this the first frame a test runs ends the cooldown and makes the button.
    node->SetCD(0.0f);

    // This listener claims and counts each touch that gets as far as the scene, so the count shows
    // whether the button or the offer let it through.
    sceneTouches = engine::EventListenerTouchOneByOne::create();
    sceneTouches->setSwallowTouches(true);
    sceneTouches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
      ++sceneTouchCount;
      return true;
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(
        sceneTouches, 1);
  }

  // Returns null for two buttons as well as for none, so a non-null result also proves that there
  // is just one.
  KivADVideoBTN* Button() {
    auto buttons = LayerChildren<KivADVideoBTN>();
    return buttons.size() == 1 ? buttons[0] : nullptr;
  }
  KivADVideoLayer* Offer() {
    auto layers = LayerChildren<KivADVideoLayer>();
    return layers.size() == 1 ? layers[0] : nullptr;
  }
  // The slide moves the sprite inside the button node, so its x is the one to watch.
  static float SpriteX(KivADVideoBTN* button) {
    return button->getChildren().at(0)->getPositionX();
  }
  // The button made, fully slid in (at x 90), then tapped open.
  void OpenOffer() {
    // One frame makes the button and eight move it: -90 + 8 x 22.5 = 90.
    engine().runFrames(9, kQuarter);
    engine().tap(kButtonCentreIn);
    ASSERT_NE(Offer(), nullptr);
  }

  KivUpdateNode* node = nullptr;
  engine::EventListenerTouchOneByOne* sceneTouches = nullptr;
  int sceneTouchCount = 0;
};

TEST_F(VideoButtonTest, SlidesInStaysTwoMinutesSlidesOutAndRestarts) {
  engine().runFrames(1, kQuarter);  // the cooldown has ended: the button is made
  KivADVideoBTN* button = Button();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getGlobalZOrder(), 999.0f);
  EXPECT_TRUE(kiv()->isBtnShown);
  const engine::Node* sprite = button->getChildren().at(0);
  EXPECT_EQ(sprite->getGlobalZOrder(), 999.0f);
  EXPECT_EQ(sprite->getPosition(), engine::point(-90.0f, 840.0f));  // just left of the edge
  EXPECT_EQ(dynamic_cast<const engine::Sprite*>(sprite)->getTexture()->getPath(),
            "Kivres/KivADBTN.png");

  // It moves from the frame after it was made.
  for (int frame = 1; frame <= 8; ++frame) {
    engine().runFrames(1, kQuarter);
    ASSERT_EQ(Button(), button);
    EXPECT_EQ(SpriteX(button), -90.0f + 22.5f * frame) << "sliding in, frame " << frame;
  }
  // 480 x 0.25 s = 120 s of standing still; the stored time still reads 0 afterwards because no
  // restart has been written.
  engine().runFrames(480, kQuarter);
  EXPECT_EQ(SpriteX(button), 90.0f);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"), 0);
  for (int frame = 1; frame <= 8; ++frame) {
    engine().runFrames(1, kQuarter);
    ASSERT_EQ(Button(), button);
    EXPECT_EQ(SpriteX(button), 90.0f - 22.5f * frame) << "sliding out, frame " << frame;
  }
  // At x -90 the sprite is out of sight, but the node and the flag last one frame more.
  EXPECT_EQ(Button(), button);
  EXPECT_TRUE(kiv()->isBtnShown);

  engine().runFrames(1, kQuarter);  // all the way out: gone, and the cooldown restarts
  EXPECT_EQ(Button(), nullptr);
  EXPECT_FALSE(kiv()->isBtnShown);
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"),
            engine::clock::nowSeconds());

  // The frame that removed the button does not count. 600 frames bring the new countdown to 150 s,
  // and the 601st makes the next button.
  engine().runFrames(600, kQuarter);  // 150 s counted from the next frame
  EXPECT_EQ(Button(), nullptr);
  engine().runFrames(1, kQuarter);
  EXPECT_NE(Button(), nullptr);
}

TEST_F(VideoButtonTest, AtSixtyFramesASecondTheSlideInTakesTwoSeconds) {
  engine().runFrames(1);
  KivADVideoBTN* button = Button();
  ASSERT_NE(button, nullptr);
  // The speed is 90 units a second, 1.5 a frame here. After the frame that made the button, 119
  // frames give -90 + 178.5 = 88.5 and one more gives 90. A sixtieth is not exact in binary, hence
  // the tolerance.
  engine().runFrames(119);
  EXPECT_NEAR(SpriteX(button), 88.5f, 1e-3f);
  engine().runFrames(1);
  EXPECT_NEAR(SpriteX(button), 90.0f, 1e-3f);
  // Two frames past the end show that the button stops at 90 and does not overshoot.
  engine().runFrames(2);
  EXPECT_NEAR(SpriteX(button), 90.0f, 1e-3f);
}

// The button fully in covers x 0 to 180 and y 790 to 890, edges included.
struct LiftCase {
  const char* name;
  // Only the lift varies; the touch begins at the button's centre in each case.
  engine::point lift;
  bool opens;
};

class VideoButtonLiftTest : public VideoButtonTest,
                            public ::testing::WithParamInterface<LiftCase> {};

TEST_P(VideoButtonLiftTest, OpensTheOfferOnlyInsideTheButtonAndLetsTouchesThrough) {
  engine().runFrames(9, kQuarter);
  engine().touchBegan(kButtonCentreIn);
  engine().touchEnded(GetParam().lift);
  EXPECT_EQ(Offer() != nullptr, GetParam().opens);
  // The scene's listener sees the touch begin even in the cases that open the offer, so the button
  // must not swallow it.
  EXPECT_EQ(sceneTouchCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Lifts, VideoButtonLiftTest,
                         ::testing::Values(LiftCase{"LowerLeftCorner", {0, 790}, true},
                                           LiftCase{"UpperRightCorner", {180, 890}, true},
                                           LiftCase{"LeftOfIt", {-1, 840}, false},
                                           LiftCase{"RightOfIt", {181, 840}, false},
                                           LiftCase{"BelowIt", {90, 789}, false},
                                           LiftCase{"AboveIt", {90, 891}, false},
                                           LiftCase{"FarRight", {300, 840}, false}),
                         [](const ::testing::TestParamInfo<LiftCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(VideoButtonTest, TapOpensTheOfferAndTheButtonLeavesWithTheCooldownPaused) {
  OpenOffer();
  EXPECT_EQ(Offer()->getGlobalZOrder(), 1000.0f);
  KivADVideoBTN* button = Button();
  ASSERT_NE(button, nullptr);
  // The tap cuts the two-minute stay short: the button moves left from the very next frame.
  for (int frame = 1; frame <= 8; ++frame) {
    engine().runFrames(1, kQuarter);
    ASSERT_EQ(Button(), button);
    EXPECT_EQ(SpriteX(button), 90.0f - 22.5f * frame) << "leaving, frame " << frame;
  }
  engine().runFrames(1, kQuarter);
  EXPECT_EQ(Button(), nullptr);
  // A button that leaves after a tap stores no restart, unlike one that leaves unused; that is
  // left to the answer.
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("VeltaCDtime"), 0);

  engine().runSeconds(300.0f);  // no new button while the offer waits for an answer
  EXPECT_EQ(Button(), nullptr);
  // The flag outlives the button here and is still set while the offer is open; the Show test
  // below sees it cleared by the answer.
  EXPECT_TRUE(kiv()->isBtnShown);
}

TEST_F(VideoButtonTest, TheLeavingButtonOpensNoSecondOffer) {
  OpenOffer();
  // Answering at once takes the offer away while the button is still sliding out, so a second tap
  // can meet the button itself.
  engine().tap(kNoCentre);
  engine().runFrames(1, kQuarter);  // still on screen, at x 67.5
  ASSERT_NE(Button(), nullptr);
  // With its centre at 67.5 the sprite covers x -22.5 to 157.5, so this tap does land on it.
  engine().tap(engine::point(60.0f, 840.0f));
  EXPECT_EQ(LayerChildren<KivADVideoLayer>().size(), 0u);
}

TEST_F(VideoButtonTest, ShowSendsTheCommandBeforeTheRestartIsStored) {
  OpenOffer();
  // Moving the clock lets the stored time tell the moment of the answer from that of the opening.
  engine().clock().advanceSeconds(5);
  engine().tap(kShowCentre);
  EXPECT_EQ(commands, std::vector<std::string>{"ShowVideo"});
  // The host callback noted the stored time while the command ran; 0 means that the restart had
  // not been written yet.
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
  // The answer set the count back to zero and the one frame since then added its sixtieth.
  EXPECT_FLOAT_EQ(node->GetCDElapsed(), 1.0f / 60.0f);
}

TEST_F(VideoButtonTest, OfferSwallowsTouchesOutsideItsButtons) {
  OpenOffer();
  // Read after opening, because the tap on the button has itself reached the scene's listener.
  const int before = sceneTouchCount;
  engine().tap(kBetweenButtons);
  engine().runFrames(1);
  EXPECT_NE(Offer(), nullptr);
  EXPECT_EQ(sceneTouchCount, before);
  EXPECT_TRUE(commands.empty());
}

}  // namespace
