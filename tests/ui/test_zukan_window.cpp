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
  const engine::point badge{c.at.x + 50.0f, Slot(c.id).y + 15.0f};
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
  // Pages under the slots, the lamps hanging from their tops over them, the badges on top.
  for (const engine::Sprite* page : pages) EXPECT_EQ(page->getGlobalZOrder(), 150.0f);
  for (const engine::Sprite* lamp : lamps) {
    EXPECT_EQ(lamp->getPositionY(), 1005.0f);
    EXPECT_EQ(lamp->getAnchorPoint(), engine::point(0.5f, 1.0f));
    EXPECT_EQ(lamp->getGlobalZOrder(), 201.0f);
  }
  const std::vector<engine::Sprite*> slots = WithFrame(kEmpty);
  ASSERT_EQ(slots.size(), 60u);
  for (const engine::Sprite* slot : slots) EXPECT_EQ(slot->getGlobalZOrder(), 200.0f);
  const std::vector<engine::Sprite*> badges = WithFrame(kBadge);
  ASSERT_EQ(badges.size(), 60u);
  for (const engine::Sprite* badge : badges) EXPECT_EQ(badge->getGlobalZOrder(), 250.0f);
}

// A collected slot answers within half its 200 x 200 frame for goods, 0.4 of it for
// children and 0.2 x 0.4 for letters, edges included; tried next to where the kinds meet.
struct SlotEdgeCase {
  const char* name;
  int id;
  engine::point offset;  // from where the collected slot rests
  bool opens;
};

class ZukanSlotEdgeTest : public ZukanWindowTest,
                          public ::testing::WithParamInterface<SlotEdgeCase> {};

TEST_P(ZukanSlotEdgeTest, ASlotAnswersWithinItsRectangle) {
  const SlotEdgeCase& c = GetParam();
  StartGame();
  game().OnCollection(c.id);
  OpenBook();
  ShowPage(c.id / 12 + 1);
  Tap(CollectedSlot(c.id) + c.offset);
  engine().runFrames(1);
  EXPECT_EQ(ImageShown(EntryPicture(c.id)), c.opens);
  EXPECT_EQ(game().GetIconCanTouch(), !c.opens);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, ZukanSlotEdgeTest,
    ::testing::Values(SlotEdgeCase{"GoodsRightEdge", 35, {50.0f, 0.0f}, true},
                      SlotEdgeCase{"RightOfGoods", 35, {50.5f, 0.0f}, false},
                      SlotEdgeCase{"GoodsTopEdge", 35, {0.0f, 50.0f}, true},
                      SlotEdgeCase{"AboveGoods", 35, {0.0f, 50.5f}, false},
                      SlotEdgeCase{"ChildRightEdge", 36, {40.0f, 0.0f}, true},
                      SlotEdgeCase{"RightOfAChild", 36, {40.5f, 0.0f}, false},
                      SlotEdgeCase{"ChildBottomEdge", 36, {0.0f, -40.0f}, true},
                      SlotEdgeCase{"BelowAChild", 36, {0.0f, -40.5f}, false},
                      SlotEdgeCase{"LastChildRightEdge", 47, {40.0f, 0.0f}, true},
                      SlotEdgeCase{"LetterLeftEdge", 48, {-20.0f, 0.0f}, true},
                      SlotEdgeCase{"LeftOfALetter", 48, {-20.5f, 0.0f}, false},
                      SlotEdgeCase{"LetterTopEdge", 48, {0.0f, 40.0f}, true},
                      SlotEdgeCase{"AboveALetter", 48, {0.0f, 40.5f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The pages close in by 60 dx / sqrt(dx^2 + 568^2) an update, restart the lamps' swing on
// the first update that leaves them less than 320 from their places and snap onto them on
// the first that leaves them less than 0.5 away.
struct SlideCase {
  const char* name;
  int fromPage;
  int toPage;
  float firstDistances[3];  // of every page from its place, after updates 1 to 3
  int swingUpdate;
  int snapUpdate;
};

class ZukanSlideTest : public ZukanWindowTest, public ::testing::WithParamInterface<SlideCase> {};

TEST_P(ZukanSlideTest, ThePagesEaseOntoTheChosenPage) {
  const SlideCase& c = GetParam();
  StartGame();
  OpenBook();
  if (c.fromPage != 1) ShowPage(c.fromPage);
  const std::vector<engine::Sprite*> pages = Pages();
  const engine::Sprite* lamp = WithFrame(kLamp).front();
  ASSERT_NE(lamp->getRotation(), 0.0f);
  const float target0 = 320.0f - 640.0f * static_cast<float>(c.toPage - 1);
  Tap(PageButtonAt(c.toPage));
  for (int update = 1; update <= c.snapUpdate; ++update) {
    engine().runFrames(1);
    for (int i = 0; i < 5; ++i) {
      EXPECT_NEAR(pages[i]->getPositionX(), pages[0]->getPositionX() + 640.0f * i, 0.01f) << update;
    }
    const float left = std::fabs(pages[0]->getPositionX() - target0);
    if (update <= 3) {
      EXPECT_NEAR(left, c.firstDistances[update - 1], 0.01f) << update;
    }
    if (update <= c.swingUpdate) {
      EXPECT_EQ(lamp->getRotation() == 0.0f, update == c.swingUpdate) << update;
    }
    if (update < c.snapUpdate) {
      EXPECT_GE(left, 0.5f) << update;
    }
  }
  EXPECT_EQ(pages[0]->getPositionX(), target0);
}

INSTANTIATE_TEST_SUITE_P(
    Slides, ZukanSlideTest,
    ::testing::Values(SlideCase{"OnePageOn", 1, 2, {595.125f, 551.721f, 509.915f}, 9, 67},
                      SlideCase{"TwoPagesOn", 1, 3, {1225.157f, 1170.723f, 1116.741f}, 21, 80},
                      SlideCase{"FourPagesBack", 5, 1, {2501.425f, 2442.914f, 2384.473f}, 44, 102}),
    [](const auto& info) { return std::string(info.param.name); });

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
  EXPECT_EQ(Flushed("isNew5"), 1);
  EXPECT_EQ(Flushed("isNewDead5"), 0);

  Tap(kBackButton);
  OpenBook();
  EXPECT_NE(At(kBadge, badge), nullptr);  // still not looked at

  Tap(Slot(kGoods));
  engine().runFrames(1);
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 3);  // two openings of the book and the entry
  EXPECT_EQ(At(kBadge, badge), nullptr);
  EXPECT_TRUE(game().GetIsNewDead(kGoods));
  engine().runSeconds(1.1f);
  EXPECT_EQ(Flushed("isNewDead5"), 1);
  TapBook(kEntryClose);
  Tap(kBackButton);
  OpenBook();
  EXPECT_EQ(At(kBadge, badge), nullptr);  // dismissed for good

  constexpr int kChild = 36 + 5;  // collected while the book is open: its badge comes at once
  game().OnCollection(kChild);
  engine().runFrames(1);
  EXPECT_TRUE(game().GetIsNew(kChild));
}

TEST_F(ZukanWindowTest, ATapOnALockedSlotDoesNothing) {
  StartGame();
  OpenBook();
  engine().audio().clear();
  TapBook(Slot(4));
  EXPECT_EQ(EffectPlays("SYS_001.mp3"), 0);
  EXPECT_TRUE(game().GetIconCanTouch());
  EXPECT_FALSE(ImageShown(EntryPicture(4)));
}

// Every opening of the book starts a fresh swing: on the n-th update after the tap the left
// lamp of a page turns by sin(0.3 (n - 1)) x 7 x 0.96^(n - 1) degrees. While the book is
// closed the lamps keep their last angle.
TEST_F(ZukanWindowTest, EveryOpeningOfTheBookStartsAFreshSwing) {
  StartGame();
  engine().runFrames(5);  // the book has stood closed a while
  const engine::Sprite* lamp = WithFrame(kLamp).front();
  for (int opening = 1; opening <= 2; ++opening) {
    Tap(kIcon);
    for (int n = 1; n <= 5; ++n) {
      engine().runFrames(1);
      const double expected = std::sin(0.3 * (n - 1)) * 7.0 * std::pow(0.96, n - 1);
      EXPECT_NEAR(lamp->getRotation(), expected, 1e-3) << "opening " << opening << ", update " << n;
    }
    engine().runFrames(kSettleFrames);
    const float settled = lamp->getRotation();
    Tap(kBackButton);
    engine().runFrames(kSettleFrames);
    EXPECT_EQ(lamp->getRotation(), settled);
  }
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
