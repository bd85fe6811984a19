#include "ui/CIconBase.h"

#include <gtest/gtest.h>

#include "ui/CMoveIcon.h"
#include "ui/CZukanIcon.h"
#include "ui_scene.h"

namespace {

class IconBaseTest : public UiSceneTest {};

TEST_F(IconBaseTest, CloseWindowOnAnIconWithoutAWindowOnlyClosesTheIcon) {
  StartGame();
  CMoveIcon door(gameMainPtr, CMoveIcon::TYPE_URAGUCHI, nullptr);
  CZukanIcon book(gameMainPtr, nullptr);
  door.CloseWindow();
  book.CloseWindow();
  EXPECT_FALSE(door.IsOpenWindow());
  EXPECT_FALSE(book.IsOpenWindow());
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
