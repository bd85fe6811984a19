#include "ui/CIconBase.h"

#include <gtest/gtest.h>

#include "ui/CBackIcon.h"
#include "ui/CMoveIcon.h"
#include "ui/CZukanIcon.h"
#include "ui_scene.h"

namespace {

class IconBaseTest : public UiSceneTest {};

// Buttons without a window: the back button, shown, hides and hands world taps back; the
// back-door button stays drawn; the open window of another icon is left alone.
TEST_F(IconBaseTest, CloseWindowOnButtonsWithoutAWindowTouchesNoWindow) {
  StartGame();
  CBackIcon back(gameMainPtr, nullptr);
  CMoveIcon door(gameMainPtr, CMoveIcon::TYPE_URAGUCHI, nullptr);
  engine::Sprite* backSprite = Showing("UI_button_01_back_off.png").back();
  engine::Sprite* doorSprite = Showing("UI_button_06_uraguchi.png").back();
  Tap({190.0f, 170.0f});  // sweets: world taps off
  engine().runFrames(2);
  back.OnSprite();
  ASSERT_TRUE(back.IsOpenWindow());
  ASSERT_FALSE(game().GetCanTouch());

  back.CloseWindow();
  door.CloseWindow();

  EXPECT_FALSE(back.IsOpenWindow());
  EXPECT_FALSE(backSprite->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_FALSE(door.IsOpenWindow());
  EXPECT_TRUE(doorSprite->isVisible());
  EXPECT_EQ(doorSprite->getOpacity(), 255);
  EXPECT_TRUE(OnlyShowing("UI_BG_03_okashi.png")->isVisible());
}

TEST_F(IconBaseTest, CloseWindowAllHidesTheWindowAndTheBackButton) {
  StartGame();
  Tap({320.0f, 170.0f});  // toys
  engine().runFrames(2);
  EXPECT_TRUE(OnlyShowing("UI_BG_04_omocha.png")->isVisible());
  gameMainPtr->CloseWindowAll();
  EXPECT_FALSE(OnlyShowing("UI_BG_04_omocha.png")->isVisible());
  EXPECT_FALSE(OnlyShowing("UI_button_01_back_off.png")->isVisible());
  EXPECT_TRUE(game().GetCanTouch());
}

TEST_F(IconBaseTest, IconHitRectangleIsCentredOnItsSprite) {
  StartGame();
  CZukanIcon book(gameMainPtr, nullptr);
  const engine::Rect r = book.getIconSpriteRect();
  EXPECT_EQ(r, engine::Rect(580.0f - 27.0f, 170.0f - 37.0f, 55.0f, 75.0f));
}

}  // namespace
