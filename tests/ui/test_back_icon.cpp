/*
 * Checks the back button in a running game scene: how it slides in, what a press and the first
 * move after it do, and when a press counts. The first two tests drive the scene's own button
 * through engine touches and frames. The parameterised one builds a second button and calls it
 * directly, with no engine frames in between.
 */
#include "ui/CBackIcon.h"

#include <gtest/gtest.h>

#include "ui_scene.h"

namespace {

constexpr engine::point kSweetsIcon{190.0f, 170.0f};
constexpr engine::point kBackButton{89.0f, 345.0f};

class BackIconTest : public UiSceneTest {
 protected:
  // Looks for the unpressed frame, so after a press the button is found again only once that frame
  // is back.
  engine::Sprite* Back() { return OnlyShowing("UI_button_01_back_off.png"); }
};

TEST_F(BackIconTest, SlidesInFromTheLeftWhenAWindowIconIsTapped) {
  StartGame();
  EXPECT_FALSE(Back()->isVisible());
  EXPECT_EQ(Back()->getAnchorPoint(), engine::point(0.5f, 0.45f));
  EXPECT_EQ(Back()->getGlobalZOrder(), 200.0f);
  Tap(kSweetsIcon);
  EXPECT_TRUE(Back()->isVisible());
  EXPECT_EQ(Back()->getPositionX(), -300.0f);
  engine().runFrames(1);
  // The slide gathers speed: 10 units in the first frame and about 259.6 in the first ten (-300 to
  // -40.4), as steps growing by a fifth each time would give. The eleventh frame covers the
  // remaining 129.4 and lands exactly on 89, where the button must stay.
  EXPECT_FLOAT_EQ(Back()->getPositionX(), -290.0f);
  engine().runFrames(9);
  EXPECT_NEAR(Back()->getPositionX(), -40.4f, 0.05f);
  engine().runFrames(1);
  EXPECT_EQ(Back()->getPositionX(), 89.0f);
  engine().runFrames(5);
  EXPECT_EQ(Back()->getPositionX(), 89.0f);
}

TEST_F(BackIconTest, ReleaseAtTheFirstMoveClosesEveryWindow) {
  StartGame();
  Tap(kSweetsIcon);
  // More than the eleven frames of the slide, so the press below meets the button at rest.
  engine().runFrames(15);
  EXPECT_FALSE(game().GetCanTouch());
  EXPECT_FALSE(game().CanOpenOption());

  engine().touchBegan(kBackButton);
  EXPECT_EQ(Plays(11), 1);
  engine::Sprite* pushed = OnlyShowing("UI_button_01_back_on.png");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->getPositionX(), 89.0f);
  // The glow stands 15 above the button, at its scale.
  ASSERT_EQ(Glows("UI_button_01_back_on.png").size(), 1u);
  engine::Sprite* glow = Glows("UI_button_01_back_on.png").front();
  EXPECT_EQ(glow->getPosition(), engine::point(89.0f, 360.0f));
  EXPECT_EQ(glow->getScaleX(), 1.0f);
  EXPECT_EQ(glow->getScaleY(), 1.0f);

  // This point is far from the button and no touchEnded follows: the move alone closes the
  // windows.
  engine().touchMoved({400.0f, 700.0f});
  EXPECT_FALSE(Back()->isVisible());
  EXPECT_FALSE(OnlyShowing("UI_BG_03_okashi.png")->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
  ExpectGlowRunsOut("UI_button_01_back_on.png");
  EXPECT_EQ(OnlyShowing("UI_Icon_01_okashi.png")->getPositionY(), 170.0f);
  EXPECT_EQ(Back()->getPositionX(), -300.0f);
}

// The name ends the generated test's name, so it must be unique and hold only characters gtest
// accepts there.
struct PressCase {
  const char* name;
  bool shown;
  bool iconTaps;
  engine::point at;
  bool pressed;
};

class BackIconPressTest : public BackIconTest, public ::testing::WithParamInterface<PressCase> {};

// A button of its own, slid in to rest at (89, 345); its 100 x 100 frame is hit within
// 0.7 x 0.3 of it, 35 units either way of x 89 and 15 of y 345.
TEST_P(BackIconPressTest, APressNeedsTheButtonShownIconTapsOnAndItsRectangle) {
  const PressCase& c = GetParam();
  StartGame();
  CBackIcon back(gameMainPtr, nullptr);
  // The scene's own button shows the same frame; the one just built comes last.
  engine::Sprite* sprite = Showing("UI_button_01_back_off.png").back();
  back.OnSprite();
  for (int frame = 0; frame < 15; ++frame) back.Update(1.0f / 60.0f);
  ASSERT_EQ(sprite->getPosition(), kBackButton);
  if (!c.shown) back.OffSprite();  // hidden where it rested
  if (!c.iconTaps) game().OffIconCanTouch();

  back.OnTouch(c.at);

  EXPECT_EQ(Plays(11), c.pressed ? 1 : 0);
  EXPECT_EQ(sprite->getSpriteFrame(),
            engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                c.pressed ? "UI_button_01_back_on.png" : "UI_button_01_back_off.png"));
}

// The edges themselves count: x 124 (89 + 35) presses and 125 does not. The Hidden and IconTapsOff
// cases touch the centre, so only the switched-off condition can stop them.
INSTANTIATE_TEST_SUITE_P(
    Presses, BackIconPressTest,
    ::testing::Values(PressCase{"Shown", true, true, kBackButton, true},
                      PressCase{"Hidden", false, true, kBackButton, false},
                      PressCase{"IconTapsOff", true, false, kBackButton, false},
                      PressCase{"RightEdge", true, true, {124.0f, 345.0f}, true},
                      PressCase{"PastTheRightEdge", true, true, {125.0f, 345.0f}, false},
                      PressCase{"LeftEdge", true, true, {54.0f, 345.0f}, true},
                      PressCase{"PastTheLeftEdge", true, true, {53.0f, 345.0f}, false},
                      PressCase{"TopEdge", true, true, {89.0f, 360.0f}, true},
                      PressCase{"PastTheTopEdge", true, true, {89.0f, 361.0f}, false},
                      PressCase{"BottomEdge", true, true, {89.0f, 330.0f}, true},
                      PressCase{"PastTheBottomEdge", true, true, {89.0f, 329.0f}, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return info.param.name; });

}  // namespace
