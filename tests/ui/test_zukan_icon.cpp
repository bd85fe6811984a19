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
  Tap(kIcon);
  EXPECT_EQ(Plays(10), 1);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionY(), 195.0f);
  engine().runFrames(kSettleFrames);
  for (engine::Sprite* page : Pages()) EXPECT_TRUE(page->isVisible());
  EXPECT_EQ(Pages()[0]->getPositionX(), 320.0f);
  EXPECT_EQ(LitPage(), 1);
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  ASSERT_EQ(arrows.size(), 2u);
  EXPECT_FALSE(arrows[0]->isVisible());  // no page before the first
  EXPECT_TRUE(arrows[1]->isVisible());
  EXPECT_FALSE(game().GetCanTouch());

  Tap(kBackButton);
  EXPECT_FALSE(Pages()[0]->isVisible());
  EXPECT_FALSE(arrows[1]->isVisible());
  engine().runFrames(1);
  EXPECT_EQ(OnlyShowing("UI_Icon_03_zukan.png")->getPositionY(), 170.0f);
  EXPECT_TRUE(game().GetCanTouch());

  OpenBook();  // the page shown survives closing
  ShowPage(4);
  Tap(kBackButton);
  OpenBook();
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
  EXPECT_EQ(Plays(21), GetParam().pageSounds);
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(Pages()[GetParam().page - 1]->getPositionX(), 320.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Gestures, ZukanPagingTest,
    ::testing::Values(
        PageCase{"LeftArrowOnTheFirstPage", 1, {Gesture::kTap, kLeftArrowAt}, 1, 0},
        PageCase{"LeftArrow", 3, {Gesture::kTap, kLeftArrowAt}, 2, 1},
        PageCase{"RightArrow", 1, {Gesture::kTap, kRightArrowAt}, 2, 1},
        PageCase{"RightArrowOnTheLastPage", 5, {Gesture::kTap, kRightArrowAt}, 5, 0},
        PageCase{"PageButton", 1, {Gesture::kTap, PageButtonAt(4)}, 4, 1},
        PageCase{"PageButtonOfThePageShown", 2, {Gesture::kTap, PageButtonAt(2)}, 2, 1},
        PageCase{"SwipeLeft", 2, {Gesture::kSwipe, kSwipeStart, -25.0f, -21.0f}, 3, 1},
        PageCase{"SwipeRight", 2, {Gesture::kSwipe, kSwipeStart, 25.0f, 21.0f}, 1, 1},
        PageCase{"SwipeLiftedWithin20", 2, {Gesture::kSwipe, kSwipeStart, -25.0f, -20.0f}, 2, 0},
        PageCase{"SlowMoveIsNoSwipe", 2, {Gesture::kSwipe, kSwipeStart, -19.0f, -40.0f}, 2, 0},
        PageCase{
            "SwipeRightOnTheFirstPage", 1, {Gesture::kSwipe, kSwipeStart, 25.0f, 30.0f}, 1, 0}),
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
                                           NudgeCase{kLeftArrowAt, 3, {42, 30, 38, 50}}));

// The arrows pulse from the scene's first update on: from 1.0 down by 0.005 an update to
// 0.94 on the 12th; the 13th would fall below and is held at 0.94; then up to 1.06 on the
// 37th, held there on the 38th, and down again.
TEST_F(ZukanIconTest, TheArrowsPulseByFiveThousandthsBetween094And106) {
  StartGame();  // one update
  const std::vector<engine::Sprite*> arrows = WithFrame("UI_Icon_05_yajirushi.png");
  ASSERT_EQ(arrows.size(), 2u);
  const auto expected = [](int update) {
    if (update <= 12) return 1.0f - 0.005f * static_cast<float>(update);
    const int k = (update - 13) % 50;
    return k < 25 ? 0.94f + 0.005f * static_cast<float>(k)
                  : 1.06f - 0.005f * static_cast<float>(k - 25);
  };
  Tap(kIcon);
  for (int update = 1; update <= 130; ++update) {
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
};

class ZukanSlotTapTest : public ZukanIconTest, public ::testing::WithParamInterface<SlotTapCase> {};

constexpr int kGoods = 4;

TEST_P(ZukanSlotTapTest, OnlyAStillTapOpensTheEntry) {
  StartGame();
  game().OnCollection(kGoods);
  OpenBook();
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
                      SlotTapCase{"SmallMove", {Gesture::kHeld, {}, 5.0f, 0.0f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZukanIconTest, WhileAnEntryPageIsOpenThePageControlsRest) {
  StartGame();
  game().OnCollection(kGoods);
  OpenBook();
  Tap(Slot(kGoods));
  engine().runFrames(2);
  engine().audio().clear();
  Tap(kRightArrowAt);
  Tap(PageButtonAt(3));
  Perform({Gesture::kSwipe, kSwipeStart, -30.0f, -40.0f});
  engine().runFrames(1);
  EXPECT_EQ(LitPage(), 1);
  EXPECT_EQ(Plays(21), 0);
  for (engine::Sprite* arrow : WithFrame("UI_Icon_05_yajirushi.png"))
    EXPECT_EQ(arrow->getOpacity(), 100);
  Tap(kBackButton);  // icon taps are off: the book stays open
  EXPECT_TRUE(Pages()[0]->isVisible());
}

}  // namespace
