#include "ui/CBackIcon.h"

#include <gtest/gtest.h>

#include "ui_scene.h"

namespace {

constexpr engine::point kSweetsIcon{190.0f, 170.0f};
constexpr engine::point kBackButton{89.0f, 345.0f};

class BackIconTest : public UiSceneTest {
 protected:
  engine::Sprite* Back() { return OnlyShowing("UI_button_01_back_off.png"); }
};

TEST_F(BackIconTest, SlidesInFromTheLeftWhenAWindowIconIsTapped) {
  StartGame();
  EXPECT_FALSE(Back()->isVisible());
  Tap(kSweetsIcon);
  EXPECT_TRUE(Back()->isVisible());
  EXPECT_EQ(Back()->getPositionX(), -300.0f);
  engine().runFrames(1);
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
  engine().runFrames(15);
  EXPECT_FALSE(game().GetCanTouch());
  EXPECT_FALSE(game().CanOpenOption());

  engine().touchBegan(kBackButton);
  EXPECT_EQ(Plays(11), 1);
  engine::Sprite* pushed = OnlyShowing("UI_button_01_back_on.png");
  ASSERT_NE(pushed, nullptr);
  EXPECT_EQ(pushed->getPositionX(), 89.0f);

  engine().touchMoved({400.0f, 700.0f});
  EXPECT_FALSE(Back()->isVisible());
  EXPECT_FALSE(OnlyShowing("UI_BG_03_okashi.png")->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing("UI_Icon_01_okashi.png")->getPositionY(), 170.0f);
  EXPECT_EQ(Back()->getPositionX(), -300.0f);
}

TEST_F(BackIconTest, HiddenButtonIgnoresPresses) {
  StartGame();
  Tap(kBackButton);
  EXPECT_EQ(Plays(11), 0);
  EXPECT_TRUE(Showing("UI_button_01_back_on.png").empty());
}

}  // namespace
