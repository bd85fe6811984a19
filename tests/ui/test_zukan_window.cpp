#include "ui/CZukanWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "zukan_scene.h"

namespace {

using ZukanWindowTest = ZukanSceneTest;

constexpr const char* kEmpty = "UI_Infomation_05_empty.png";
constexpr const char* kBadge = "UI_Infomation_02_new.png";
constexpr const char* kLamp = "UI_Others_13_light05_on.png";

struct SlotCase {
  const char* name;
  int id;
  bool collected;
  engine::point at;  // with the entry's page shown
  float scale;
};

class ZukanSlotTest : public ZukanWindowTest, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(ZukanSlotTest, ASlotShowsItsPictureOrStaysEmpty) {
  const SlotCase& c = GetParam();
  StartGame();
  if (c.collected) game().OnCollection(c.id);
  OpenBook();
  ShowPage(c.id / 12 + 1);
  engine::Sprite* slot = At(c.collected ? SlotPicture(c.id) : kEmpty, c.at);
  ASSERT_NE(slot, nullptr);
  EXPECT_FLOAT_EQ(slot->getScaleX(), c.scale);
  const engine::point badge{c.at.x + 50.0f, zukanSlotPos[c.id % 12].y + 15.0f};
  EXPECT_EQ(At(kBadge, badge) != nullptr, c.collected);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZukanSlotTest,
    ::testing::Values(SlotCase{"LockedGoods", 24, false, {160.0f, 880.0f}, 1.0f},
                      SlotCase{"Goods", 24, true, {160.0f, 875.0f}, 1.0f},
                      SlotCase{"Child", 41, true, {480.0f, 750.0f}, 0.55f},
                      SlotCase{"LastLetter", 59, true, {480.0f, 475.0f}, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// With every entry collected each slot shows its own small picture, children at scale 0.55.
TEST_F(ZukanWindowTest, EveryCollectedSlotShowsItsOwnPicture) {
  StartGame();
  for (int id = 0; id < 60; ++id) game().OnCollection(id);
  OpenBook();
  for (int page = 1; page <= 5; ++page) {
    ShowPage(page);
    for (int id = 12 * (page - 1); id < 12 * page; ++id) {
      const bool child = id >= 36 && id < 48;
      const engine::Sprite* slot = At(SlotPicture(id), CollectedSlot(id));
      if (slot == nullptr) {
        ADD_FAILURE() << "entry " << id << " does not show " << SlotPicture(id);
        continue;
      }
      EXPECT_EQ(slot->getScaleX(), child ? 0.55f : 1.0f) << id;
      EXPECT_EQ(slot->getScaleY(), slot->getScaleX()) << id;
    }
  }
}

TEST_F(ZukanWindowTest, TheChosenPageRestsCentredWithTheOthers640Apart) {
  StartGame();
  OpenBook();
  ShowPage(3);
  const std::vector<engine::Sprite*> pages = Pages();
  ASSERT_EQ(pages.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pages[i]->getPositionX(), -960.0f + 640.0f * i) << i;
  const std::vector<engine::Sprite*> lamps = WithFrame(kLamp);
  ASSERT_EQ(lamps.size(), 10u);
  EXPECT_EQ(lamps[4]->getPositionX(), 52.0f);  // page 3's lamps hang 548 apart
  EXPECT_EQ(lamps[5]->getPositionX(), 600.0f);
}

TEST_F(ZukanWindowTest, NewBadgesAreRaisedAtOpeningKeptAndDismissedWhenTheEntryIsOpened) {
  constexpr int kGoods = 4;
  const engine::point badge = Slot(kGoods) + engine::point(50.0f, 15.0f);
  StartGame();
  game().OnCollection(kGoods);
  engine().runFrames(2);
  EXPECT_FALSE(game().GetIsNew(kGoods));  // raised only while the book is open
  OpenBook();
  EXPECT_TRUE(game().GetIsNew(kGoods));
  EXPECT_NE(At(kBadge, badge), nullptr);
  engine().runSeconds(1.1f);
  EXPECT_EQ(Flushed(saveIsNew[kGoods]), 1);
  EXPECT_EQ(Flushed(saveIsNewDead[kGoods]), 0);

  Tap(kBackButton);
  OpenBook();
  EXPECT_NE(At(kBadge, badge), nullptr);  // still not looked at

  Tap(Slot(kGoods));
  engine().runFrames(1);
  EXPECT_EQ(Plays(10), 3);  // two openings of the book and the entry
  EXPECT_EQ(At(kBadge, badge), nullptr);
  EXPECT_TRUE(game().GetIsNewDead(kGoods));
  engine().runSeconds(1.1f);
  EXPECT_EQ(Flushed(saveIsNewDead[kGoods]), 1);

  constexpr int kChild = 36 + 5;  // collected while the book is open: its badge comes at once
  game().OnCollection(kChild);
  engine().runFrames(1);
  EXPECT_TRUE(game().GetIsNew(kChild));
}

TEST_F(ZukanWindowTest, ATapOnALockedSlotDoesNothing) {
  StartGame();
  OpenBook();
  engine().audio().clear();
  Tap(Slot(4));
  engine().runFrames(12);
  EXPECT_EQ(Plays(10), 0);
  EXPECT_TRUE(game().GetIconCanTouch());
  EXPECT_FALSE(ImageShown(EntryPicture(4)));
}

// A page change restarts the swing once the pages come within 320 units of their places;
// on that update the swing counter is 0 (the lamps stand straight); on the n-th after it
// the left lamp of a page turns by sin(0.3 n) x 7 x 0.96^n degrees and the right one by
// sin(0.28 n) x 7 x 0.96^n. The 65th, with 7 x 0.96^65 below 0.5, is the last to move them.
TEST_F(ZukanWindowTest, TheLampsSwingAfterAPageChangeAndThenKeepTheirAngle) {
  StartGame();
  OpenBook();
  const std::vector<engine::Sprite*> lamps = WithFrame(kLamp);
  engine::Sprite* left = lamps[0];
  engine::Sprite* right = lamps[1];
  const float rested = left->getRotation();
  ASSERT_NE(rested, 0.0f);
  engine().runFrames(5);
  EXPECT_EQ(left->getRotation(), rested);

  // From 640 units away the pages close in by 60 dx / sqrt(dx^2 + 568^2) an update:
  // 595.1, 551.7, 509.9, 469.8, 431.6, 395.3, 361.0, 328.8 and 298.8 on the 9th update.
  Tap(PageButtonAt(2));
  int updates = 0;
  while (updates < 60) {
    engine().runFrames(1);
    ++updates;
    if (left->getRotation() == 0.0f) break;
  }
  EXPECT_EQ(updates, 9);
  EXPECT_EQ(right->getRotation(), 0.0f);
  for (int n = 1; n <= 65; ++n) {
    engine().runFrames(1);
    const double power = 7.0 * std::pow(0.96, n);
    EXPECT_NEAR(left->getRotation(), std::sin(0.3 * n) * power, 1e-3) << n;
    EXPECT_NEAR(right->getRotation(), std::sin(0.28 * n) * power, 1e-3) << n;
  }
  const float settled = left->getRotation();
  engine().runFrames(kSettleFrames);
  EXPECT_EQ(left->getRotation(), settled);
}

}  // namespace
