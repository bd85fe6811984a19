// Closing the picture book and its entry page hands the bottom bar back and leaves no
// trace over the shop.
#include <gtest/gtest.h>

#include "zukan_scene.h"

namespace {

constexpr int kLastLetter = 59;
constexpr int kGoods = 5;
constexpr engine::point kLetterClose{320.0f, 36.0f};  // under a 1000-high letter at y 636
constexpr const char* kNewBadge = "UI_Infomation_02_new.png";

class BookClosingTest : public ZukanSceneTest {
 protected:
  BookClosingTest() { RegisterImage(EntryPicture(kLastLetter), {400.0f, 1000.0f}); }

  engine::Sprite* Letter() { return OnlyWithImage(EntryPicture(kLastLetter)); }
  int VisibleBadges() {
    int shown = 0;
    for (engine::Sprite* badge : WithFrame(kNewBadge)) shown += badge->isVisible() ? 1 : 0;
    return shown;
  }
};

TEST_F(BookClosingTest, ClosingTheLastLetterBeforeItsEndingTurnsTheIconsBackOn) {
  StartGame();
  game().OnCollection(kLastLetter);
  OpenBook();
  ShowPage(5);
  Tap(CollectedSlot(kLastLetter));
  engine().runFrames(1);  // the slot's tap reaches the book: the letter opens
  ASSERT_TRUE(Letter()->isVisible());

  // Close pressed and lifted before the opening tap has ended a second time.
  engine().touchBegan(kLetterClose);
  engine().runFrames(2);
  engine().touchEnded(kLetterClose);
  engine().runFrames(12);

  EXPECT_FALSE(Letter()->isVisible());
  EXPECT_TRUE(game().GetIconCanTouch());
  engine().runFrames(1);
  Tap(kBackButton);  // the back button answers again and closes the book
  engine().runFrames(1);
  EXPECT_FALSE(Pages().front()->isVisible());

  // The next reading still ends with the complete screen.
  OpenBook();
  TapBook(CollectedSlot(kLastLetter));
  engine().audio().clear();
  TapBook(kLetterClose);
  EXPECT_EQ(EffectPlays("SYS_009.mp3"), 1);
  EXPECT_TRUE(ImageShown("UI_BG_21_complete.png"));
}

TEST_F(BookClosingTest, AnEntryCollectedAsTheBookClosesGetsItsBadgeAtTheNextOpening) {
  StartGame();
  OpenBook();
  Tap(PageButtonAt(2));  // the pages start to slide
  Tap(kBackButton);
  game().OnCollection(kGoods);  // in the frame the book closes
  engine().runFrames(kSettleFrames);

  EXPECT_EQ(VisibleBadges(), 0);
  EXPECT_FALSE(game().GetIsNew(kGoods));

  OpenBook();
  EXPECT_EQ(VisibleBadges(), 1);
  EXPECT_TRUE(game().GetIsNew(kGoods));
}

}  // namespace
