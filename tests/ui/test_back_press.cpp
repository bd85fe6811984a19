// A press held on the back button ends when the button goes away by other means.
#include <gtest/gtest.h>

#include "ui_scene.h"

namespace {

constexpr engine::point kSireIcon{60.0f, 170.0f};
constexpr engine::point kSweetsIcon{190.0f, 170.0f};
constexpr engine::point kBackButton{89.0f, 345.0f};
constexpr engine::point kFreePlan{199.0f, 460.0f};  // plan 2's button on the centred board
constexpr int kSettleFrames = 15;                   // boards and the back button at rest

using BackPressTest = UiSceneTest;

TEST_F(BackPressTest, APurchaseUnderAHeldBackButtonDropsThePress) {
  StartGame();
  Tap(kSireIcon);
  engine().runFrames(kSettleFrames);
  engine().touchBegan(kBackButton, 0);
  engine::Sprite* back = OnlyShowing("UI_button_01_back_on.png");
  ASSERT_NE(back, nullptr);

  engine().tap(kFreePlan, 1);  // a second finger buys the free plan, which closes the windows
  ASSERT_TRUE(game().GetSiireFlag());
  EXPECT_FALSE(back->isVisible());
  EXPECT_EQ(back->getSpriteFrame(), engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                                        "UI_button_01_back_off.png"));

  engine().tap(kSweetsIcon, 2);
  engine().runFrames(kSettleFrames);
  engine().touchEnded(kBackButton, 0);  // the first finger lifts at last
  engine().runFrames(1);
  engine::Sprite* board = OnlyShowing("UI_BG_03_okashi.png");
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->isVisible());
  EXPECT_TRUE(back->isVisible());
}

}  // namespace
