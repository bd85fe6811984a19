#include "ui/CZukanIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "zukan_scene.h"

namespace {

using ZukanIconTest = ZukanSceneTest;

constexpr engine::point kLeftArrowAt{50.0f, 618.0f};
constexpr engine::point kRightArrowAt{590.0f, 608.0f};
constexpr engine::point kSwipeStart{320.0f, 1000.0f};

TEST_F(ZukanIconTest, TheIconOpensTheBookAndTheBackButtonClosesIt) {
  StartGame();
  game().OnCollection(4);  // a picture and a badge to put away with the book
  engine().runFrames(1);
  // Before the book opens, its arrows and page buttons lie hidden.
  EXPECT_TRUE(Visible("UI_Icon_05_yajirushi.png").empty());
  for (int page = 1; page <= 5; ++page) EXPECT_FALSE(PageButton(page)->isVisible()) << page;
  Tap(kIcon);
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 1);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionY(), 195.0f);
  // The pages have stood 640 apart since they were made: none slides in at the first opening.
  engine().runFrames(1);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(Pages()[i]->getPosition(), engine::point(320.0f + 640.0f * i, 568.0f)) << i;
  engine().runFrames(kSettleFrames);
  for (engine::Sprite* page : Pages()) EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(Pages()[0]->getPositionX(), 320.0f);
  EXPECT_EQ(LitPage(), 1);
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_FALSE(arrows[0]->isVisible());  // no page before the first
  EXPECT_TRUE(arrows[1]->isVisible());
  EXPECT_FALSE(game().GetCanTouch());
  Tap({580.0f, 195.0f});  // the icon of an open book opens nothing more
  engine().runFrames(1);
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 1);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionY(), 195.0f);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionX(), 580.0f);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getGlobalZOrder(), 250.0f);
  EXPECT_EQ(arrows[0]->getPosition(), kLeftArrowAt);
  EXPECT_EQ(arrows[1]->getPosition(), kRightArrowAt);
  EXPECT_EQ(arrows[0]->getRotation(), 0.0f);
  EXPECT_EQ(arrows[1]->getRotation(), 180.0f);  // the same arrow, pointing right
  for (engine::Sprite* arrow : arrows) {
    EXPECT_EQ(arrow->getGlobalZOrder(), 300.0f);
    EXPECT_EQ(arrow->getOpacity(), 255);
  }
  for (int page = 1; page <= 5; ++page) {
    EXPECT_TRUE(PageButton(page)->isVisible());
    EXPECT_EQ(PageButton(page)->getPosition(), PageButtonAt(page));
    EXPECT_EQ(PageButton(page)->getGlobalZOrder(), 200.0f);
  }

  ASSERT_EQ(Visible("UI_Infomation_02_new.png").size(), 1u);
  Tap(kBackButton);
  EXPECT_FALSE(Pages()[0]->isVisible());
  EXPECT_FALSE(arrows[1]->isVisible());
  for (const char* frame : {"UI_Infomation_05_empty.png", "Art_zukan_icon_21.png",
                            "UI_Infomation_02_new.png", "UI_Others_13_light05_on.png"}) {
    EXPECT_TRUE(Visible(frame).empty()) << frame;
  }
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionY(), 170.0f);
  EXPECT_TRUE(game().GetCanTouch());

  OpenBook();  // the page shown survives closing
  ShowPage(4);
  Tap(kBackButton);
  engine().runFrames(1);
  engine().audio().clear();
  Tap(PageButtonAt(2));  // the hidden controls of a closed book do nothing
  Tap(kRightArrowAt);
  OpenBook();
  EXPECT_EQ(EffectPlays("SYS_012.mp3"), 0);
  EXPECT_EQ(LitPage(), 4);
  EXPECT_EQ(Pages()[3]->getPositionX(), 320.0f);
}

struct PageCase {
  const char* name;
  int startPage;
  Gesture gesture;
  int page;
  int pageSounds;
};

class ZukanPagingTest : public ZukanIconTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(ZukanPagingTest, ArrowsPageButtonsAndSwipesTurnThePage) {
  StartGame();
  OpenBook();
  if (GetParam().startPage != 1) ShowPage(GetParam().startPage);
  engine().audio().clear();
  Perform(GetParam().gesture);
  engine().runFrames(1);
  EXPECT_EQ(LitPage(), GetParam().page);
  EXPECT_EQ(EffectPlays("SYS_012.mp3"), GetParam().pageSounds);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(Pages()[GetParam().page - 1]->getPositionX(), 320.0f);
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  EXPECT_EQ(arrows[0]->isVisible(), GetParam().page != 1);
  EXPECT_EQ(arrows[1]->isVisible(), GetParam().page != 5);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ZukanPagingTest,
    ::testing::Values(
        PageCase{"LeftArrowOnTheFirstPage", 1, {Gesture::kTap, kLeftArrowAt}, 1, 0},
        PageCase{"LeftArrowToTheFirstPage", 2, {Gesture::kTap, kLeftArrowAt}, 1, 1},
        PageCase{"RightArrowToTheLastPage", 4, {Gesture::kTap, kRightArrowAt}, 5, 1},
        PageCase{"RightArrowOnTheLastPage", 5, {Gesture::kTap, kRightArrowAt}, 5, 0},
        // The arrows answer within 30 x 45 of their centres and the page buttons within
        // 20 x 30 (the frames are 100 x 100), edges included.
        PageCase{"LeftArrowLeftEdge", 3, {Gesture::kTap, {35.0f, 618.0f}}, 2, 1},
        PageCase{"LeftOfTheLeftArrow", 3, {Gesture::kTap, {34.5f, 618.0f}}, 3, 0},
        PageCase{"LeftArrowRightEdge", 3, {Gesture::kTap, {65.0f, 618.0f}}, 2, 1},
        PageCase{"RightOfTheLeftArrow", 3, {Gesture::kTap, {65.5f, 618.0f}}, 3, 0},
        PageCase{"LeftArrowBottomEdge", 3, {Gesture::kTap, {50.0f, 596.0f}}, 2, 1},
        PageCase{"BelowTheLeftArrow", 3, {Gesture::kTap, {50.0f, 595.5f}}, 3, 0},
        PageCase{"LeftArrowTopEdge", 3, {Gesture::kTap, {50.0f, 641.0f}}, 2, 1},
        PageCase{"AboveTheLeftArrow", 3, {Gesture::kTap, {50.0f, 641.5f}}, 3, 0},
        PageCase{"RightArrowLeftEdge", 3, {Gesture::kTap, {575.0f, 608.0f}}, 4, 1},
        PageCase{"LeftOfTheRightArrow", 3, {Gesture::kTap, {574.5f, 608.0f}}, 3, 0},
        PageCase{"RightArrowTopEdge", 3, {Gesture::kTap, {590.0f, 631.0f}}, 4, 1},
        PageCase{"AboveTheRightArrow", 3, {Gesture::kTap, {590.0f, 631.5f}}, 3, 0},
        PageCase{"PageButtonRightEdge", 3, {Gesture::kTap, {460.0f, 345.0f}}, 4, 1},
        PageCase{"RightOfThePageButton", 3, {Gesture::kTap, {460.5f, 345.0f}}, 3, 0},
        PageCase{"PageButtonBottomEdge", 3, {Gesture::kTap, {450.0f, 330.0f}}, 4, 1},
        PageCase{"BelowThePageButton", 3, {Gesture::kTap, {450.0f, 329.5f}}, 3, 0},
        PageCase{"PageButton", 1, {Gesture::kTap, PageButtonAt(4)}, 4, 1},
        PageCase{"PageButtonOfThePageShown", 2, {Gesture::kTap, PageButtonAt(2)}, 2, 1},
        // A move of 20 between two reports makes a swipe; the lift turns the page once it
        // is more than 20 from where the touch began.
        PageCase{"SwipeLeft", 4, {Gesture::kSwipe, kSwipeStart, -20.0f, -20.5f}, 5, 1},
        PageCase{"SwipeRight", 2, {Gesture::kSwipe, kSwipeStart, 20.0f, 20.5f}, 1, 1},
        PageCase{"SwipeLiftedLeftAt20", 2, {Gesture::kSwipe, kSwipeStart, -25.0f, -20.0f}, 2, 0},
        PageCase{"SwipeLiftedRightAt20", 2, {Gesture::kSwipe, kSwipeStart, 25.0f, 20.0f}, 2, 0},
        PageCase{"SlowMoveLeftIsNoSwipe", 2, {Gesture::kSwipe, kSwipeStart, -19.5f, -40.0f}, 2, 0},
        PageCase{"SlowMoveRightIsNoSwipe", 2, {Gesture::kSwipe, kSwipeStart, 19.5f, 40.0f}, 2, 0},
        // Each small move is measured from the one before: 15 and 15 more make no swipe.
        PageCase{"CreepingMovesAreNoSwipe",
                 2,
                 {Gesture::kSwipe, kSwipeStart, -15.0f, -40.0f, -30.0f},
                 2,
                 0},
        PageCase{"SwipeRightOnTheFirstPage", 1, {Gesture::kSwipe, kSwipeStart, 25.0f, 30.0f}, 1, 0},
        PageCase{
            "SwipeLeftOnTheLastPage", 5, {Gesture::kSwipe, kSwipeStart, -25.0f, -30.0f}, 5, 0}),
    [](const auto& info) { return std::string(info.param.name); });

struct NudgeCase {
  engine::point arrow;
  int startPage;
  float xs[4];
};

class ZukanNudgeTest : public ZukanIconTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(ZukanNudgeTest, ATappedArrowNudgesOutwardAndBack) {
  StartGame();
  OpenBook();
  ShowPage(GetParam().startPage);
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  engine::Sprite* arrow = arrows[GetParam().arrow.x < 320.0f ? 0 : 1];
  // The right arrow is tapped on page 2 and the left one on page 3, so there is a page to turn to
  // and the arrow is still in use afterwards.
  Tap(GetParam().arrow);
  for (float x : GetParam().xs) {
    engine().runFrames(1);
    EXPECT_EQ(arrow->getPositionX(), x);
  }
  engine().runFrames(3);
  EXPECT_EQ(arrow->getPositionX(), GetParam().xs[3]);
}

INSTANTIATE_TEST_SUITE_P(Arrows, ZukanNudgeTest,
                         ::testing::Values(NudgeCase{kRightArrowAt, 2, {598, 610, 602, 590}},
                                           NudgeCase{kLeftArrowAt, 3, {42, 30, 38, 50}}),
                         [](const auto& info) {
                           return std::string(info.param.arrow.x < 320.0f ? "LeftArrow"
                                                                          : "RightArrow");
                         });

// The arrows pulse from the scene's first update on: from 1.0 down by 0.005 an update to
// 0.94 on the 12th; the 13th would fall below and is held at 0.94; then up to 1.06 on the
// 37th, held there on the 38th, and down again.
TEST_F(ZukanIconTest, TheArrowsPulseByFiveThousandthsBetween094And106) {
  StartGame();  // one update
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  ASSERT_EQ(arrows.size(), 2u);
  const auto expected = [](int update) {
    if (update <= 12) return 1.0f - 0.005f * static_cast<float>(update);
    // The cycle is 50 updates long. Update 37 has k = 24 and gives 0.94 + 0.12 = 1.06, update 38
    // has k = 25 and holds it, and update 62 has k = 49 and is back at 0.94, held once more at
    // update 63.
    const int k = (update - 13) % 50;
    return k < 25 ? 0.94f + 0.005f * static_cast<float>(k)
                  : 1.06f - 0.005f * static_cast<float>(k - 25);
  };
  // Opening the book must not restart or shift the pulse, which is already one update old.
  Tap(kIcon);
  for (int update = 1; update <= 130; ++update) {
    // StartGame has run the first update, so the loop checks that one before it runs more. The 130
    // updates cover two full cycles after the first fall.
    if (update > 1) engine().runFrames(1);
    for (engine::Sprite* arrow : arrows) {
      EXPECT_NEAR(arrow->getScaleX(), expected(update), 1e-4f) << update;
      EXPECT_EQ(arrow->getScaleY(), arrow->getScaleX());
    }
  }
  EXPECT_TRUE(arrows[1]->isVisible());
}

// A tap on a collected slot reaches the book one update late; a finger that moves does not.
struct SlotTapCase {
  const char* name;
  Gesture gesture;
  bool opens;
  bool afterASwipe = false;  // one that turned no page
};

class ZukanSlotTapTest : public ZukanIconTest, public ::testing::WithParamInterface<SlotTapCase> {};

constexpr int kGoods = 4;

TEST_P(ZukanSlotTapTest, OnlyAStillTapOpensTheEntry) {
  StartGame();
  game().OnCollection(kGoods);
  OpenBook();
  if (GetParam().afterASwipe) Perform({Gesture::kSwipe, kOffTheSlots, -25.0f, -10.0f});
  Gesture g = GetParam().gesture;
  g.at = Slot(kGoods);
  Perform(g);
  engine().runFrames(1);
  EXPECT_EQ(ImageShown(EntryPicture(kGoods)), GetParam().opens);
  EXPECT_EQ(game().GetIsNewDead(kGoods), GetParam().opens);
  EXPECT_EQ(game().GetIconCanTouch(), !GetParam().opens);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ZukanSlotTapTest,
    ::testing::Values(SlotTapCase{"Tap", {Gesture::kTap, {}}, true},
                      SlotTapCase{"HeldTap", {Gesture::kHeld, {}}, true},
                      // A flick lifted before the first update.
                      SlotTapCase{"QuickSwipe", {Gesture::kSwipe, {}, -30.0f, -40.0f}, false},
                      SlotTapCase{"SmallMove", {Gesture::kHeld, {}, 5.0f, 0.0f}, false},
                      SlotTapCase{"HeldSwipe", {Gesture::kHeld, {}, 30.0f, 30.0f}, false},
                      SlotTapCase{"TapAfterASwipe", {Gesture::kTap, {}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZukanIconTest, WhileAnEntryPageIsOpenThePageControlsRest) {
  StartGame();
  game().OnCollection(kGoods);
  game().OnCollection(kGoods + 1);
  OpenBook();
  Tap(Slot(kGoods));
  engine().runFrames(2);
  engine().audio().clear();
  Tap(kRightArrowAt);
  Tap(PageButtonAt(3));
  Perform({Gesture::kSwipe, kSwipeStart, -30.0f, -40.0f});
  TapBook(CollectedSlot(kGoods + 1));  // the slot under the page is not reached
  EXPECT_TRUE(ImageShown(EntryPicture(kGoods)));
  EXPECT_FALSE(ImageShown(EntryPicture(kGoods + 1)));
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 0);
  EXPECT_EQ(LitPage(), 1);
  EXPECT_EQ(EffectPlays("SYS_012.mp3"), 0);
  for (engine::Sprite* arrow : WithFrame("UI_Icon_05_yajirushi.png"))
    EXPECT_EQ(arrow->getOpacity(), 100);
  Tap(kBackButton);  // icon taps are off: the book stays open
  EXPECT_TRUE(Pages()[0]->isVisible());
}

}  // namespace
