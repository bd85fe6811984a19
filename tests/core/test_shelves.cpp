#include <memory>
#include <string>
#include <vector>

#include "core/CInformation.h"
#include "core/COkashiCollection.h"
#include "core/COmotyaCollection.h"
#include "core/CShop.h"
#include "core/Common.h"
#include "support/game_layer_fixture.h"

namespace {

constexpr int kMiss = 100;

enum class Shelf { Okashi, Omotya };

class ShelfTest : public GameLayerTest {
 protected:
  ShelfTest() {
    game().SetStartTime();
    shop = std::make_unique<CShop>(layer);  // a first run: levels 1, nothing to catch up
    information = std::make_unique<CInformation>(layer);
  }

  void RaiseLevel(Shelf shelf, int level) {
    for (int l = 1; l < level; ++l) {
      if (shelf == Shelf::Okashi) {
        shop->OkashiLvup();
      } else {
        shop->OmotyaLvup();
      }
    }
  }
  void StartPeriod(GameManager::SIIRE_TYPE plan, int timer) {
    game().SetSiireType(plan);
    game().ResetSireTime();
    if (!game().GetSiireFlag()) game().OnSiireFlag();
    engine().clock().advanceSeconds(timer);
  }

  // Builds a shelf and keeps its 15 item sprites.
  CShelfCollection& Build(Shelf shelf) {
    const std::size_t first = layer->getChildrenCount();
    CShelfCollection* built = nullptr;
    if (shelf == Shelf::Okashi) {
      okashi = std::make_unique<COkashiCollection>(layer, shop.get(), information.get());
      built = okashi.get();
    } else {
      omotya = std::make_unique<COmotyaCollection>(layer, shop.get(), information.get());
      built = omotya.get();
    }
    items.clear();
    for (std::size_t i = first; i < layer->getChildrenCount(); ++i) {
      items.push_back(static_cast<engine::Sprite*>(layer->getChildren()[i]));
    }
    return *built;
  }
  // '1' per shown item, in item order.
  std::string Shown() const {
    std::string mask;
    for (const engine::Sprite* item : items) mask += item->isVisible() ? '1' : '0';
    return mask;
  }

  std::unique_ptr<CShop> shop;
  std::unique_ptr<CInformation> information;
  std::unique_ptr<COkashiCollection> okashi;
  std::unique_ptr<COmotyaCollection> omotya;
  std::vector<engine::Sprite*> items;
};

struct RestoreCase {
  int level;
  GameManager::SIIRE_TYPE plan;
  int timer;
  bool running;
  const char* shown;
};

class ShelfRestoreTest : public ShelfTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ShelfRestoreTest, ShowsTheStockNotYetSold) {
  const RestoreCase& c = GetParam();
  RaiseLevel(Shelf::Okashi, c.level);
  if (c.running) StartPeriod(c.plan, c.timer);
  Build(Shelf::Okashi);
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(Shown(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShelfRestoreTest,
    ::testing::Values(RestoreCase{5, GameManager::SIIRE_15MIN, 0, true, "111111111111111"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 600, true, "000000000111111"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 601, true, "000000000011111"},
                      RestoreCase{1, GameManager::SIIRE_30MIN, 601, true, "011000000000000"},
                      RestoreCase{3, GameManager::SIIRE_15MIN, 0, false, "000000000000000"}),
    [](const auto& info) {
      const RestoreCase& c = info.param;
      const std::string level = "Level" + std::to_string(c.level);
      if (!c.running) return level + "NoPeriod";
      return level + "Plan" + std::to_string(static_cast<int>(c.plan)) + "At" +
             std::to_string(c.timer) + "s";
    });

TEST_F(ShelfTest, ItemsStandAtTheirPlacesAndFollowTheScroll) {
  Build(Shelf::Omotya);
  EXPECT_EQ(items[14]->getPosition(), engine::point(64.0f, 850.0f));
  EXPECT_FLOAT_EQ(items[6]->getGlobalZOrder(), 5.1f);
  game().SetOffsetPositionX(640.0f);
  omotya->Draw();
  EXPECT_EQ(items[14]->getPosition(), engine::point(704.0f, 850.0f));
}

TEST_F(ShelfTest, AnItemSellsOffOverOneHundredAndTwelveFramesAndTheRestFadeAfterThePeriod) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);  // level 1: one item per 300 s
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  EXPECT_EQ(Shown(), "111000000000000");
  engine().clock().advanceSeconds(301);
  for (int frame = 1; frame <= 110; ++frame) shelf.Draw();
  EXPECT_GT(items[0]->getOpacity(), 0);
  shelf.Draw();
  EXPECT_EQ(items[0]->getOpacity(), 0);
  EXPECT_TRUE(items[0]->isVisible());
  shelf.Draw();
  EXPECT_FALSE(items[0]->isVisible());
  EXPECT_EQ(items[1]->getOpacity(), 255);

  // After the period the rest fade together; once the first is hidden the shelf rests.
  game().ChangeSiireFlag();
  game().AddSiireCount(3);
  for (int frame = 1; frame <= 57; ++frame) shelf.Draw();
  EXPECT_EQ(game().GetSiireCount(), 1);
  EXPECT_EQ(Shown(), "001000000000000");
  EXPECT_EQ(items[2]->getOpacity(), 0);
  shelf.Draw();
  EXPECT_EQ(Shown(), "001000000000000");
}

struct RefillCase {
  const char* name;
  bool periodAtBuild;
  int buildTimer;
  bool newPeriod;  // a new period starts before the draw
  int drawTimer;
  const char* shown;
};

class ShelfRefillTest : public ShelfTest, public ::testing::WithParamInterface<RefillCase> {};

TEST_P(ShelfRefillTest, RefillsOnTheFirstDrawOfAPeriod) {
  const RefillCase& c = GetParam();
  if (c.periodAtBuild) StartPeriod(GameManager::SIIRE_15MIN, c.buildTimer);
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  if (c.newPeriod) {
    StartPeriod(GameManager::SIIRE_15MIN, c.drawTimer);
  } else {
    engine().clock().advanceSeconds(c.drawTimer - c.buildTimer);
  }
  shelf.Draw();
  EXPECT_EQ(Shown().substr(0, 3), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ShelfRefillTest,
    ::testing::Values(RefillCase{"MissedTimerZero", false, 0, true, 2, "111"},
                      RefillCase{"TimerWentBack", true, 700, true, 2, "111"},
                      RefillCase{"SamePeriodGoesOn", true, 700, false, 701, "001"}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return info.param.name; });

struct SellCase {
  int level;
  GameManager::SIIRE_TYPE plan;
  int timer;
  std::vector<int> opacities;  // of the stock, after one draw at this timer
};

class ShelfSellTest : public ShelfTest, public ::testing::WithParamInterface<SellCase> {};

// Item k - 1 of the stock sells once the timer is past (plan length / stock) x k; every
// item that sells in a draw takes the shelf's one fade value 2.3 further down.
TEST_P(ShelfSellTest, AnItemStartsToSellOnlyPastItsTime) {
  const SellCase& c = GetParam();
  RaiseLevel(Shelf::Okashi, c.level);
  StartPeriod(c.plan, 0);
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  engine().clock().advanceSeconds(c.timer);
  shelf.Draw();
  std::vector<int> opacities;
  for (std::size_t k = 0; k < c.opacities.size(); ++k) {
    EXPECT_TRUE(items[k]->isVisible()) << k;
    opacities.push_back(items[k]->getOpacity());
  }
  EXPECT_EQ(opacities, c.opacities);
}

INSTANTIATE_TEST_SUITE_P(
    Times, ShelfSellTest,
    ::testing::Values(
        SellCase{1, GameManager::SIIRE_15MIN, 300, {255, 255, 255}},  // one item per 300 s
        SellCase{1, GameManager::SIIRE_15MIN, 301, {252, 255, 255}},
        SellCase{1, GameManager::SIIRE_15MIN, 601, {252, 250, 255}},
        SellCase{2, GameManager::SIIRE_8HOUR, 4800, {255, 255, 255, 255, 255, 255}},  // 4800 s
        SellCase{2, GameManager::SIIRE_8HOUR, 4801, {252, 255, 255, 255, 255, 255}},
        SellCase{5,
                 GameManager::SIIRE_30MIN,  // one item per 120 s
                 1200,
                 {252, 250, 248, 245, 243, 241, 238, 236, 234, 255, 255, 255, 255, 255, 255}}),
    [](const auto& info) {
      const SellCase& c = info.param;
      return "Level" + std::to_string(c.level) + "Plan" + std::to_string(static_cast<int>(c.plan)) +
             "At" + std::to_string(c.timer) + "s";
    });

struct AwayCase {
  int timer;
  const char* shown;
};

class ShelfAwayTest : public ShelfTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ShelfAwayTest, BackFromTheBackgroundHidesWhatSoldWhileAway) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);  // level 1: one item per 300 s
  CShelfCollection& shelf = Build(Shelf::Okashi);
  engine().clock().advanceSeconds(GetParam().timer);
  shelf.OffSprite();
  EXPECT_EQ(Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Timers, ShelfAwayTest,
                         ::testing::Values(AwayCase{600, "011000000000000"},
                                           AwayCase{601, "001000000000000"},
                                           AwayCase{900, "001000000000000"},
                                           AwayCase{901, "000000000000000"}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) {
                           return std::to_string(info.param.timer) + "s";
                         });

struct DrawCase {
  Shelf shelf;
  int level;
  int hit;
  int tier;
  int goods;
  int id;  // -1: a miss
  bool alreadyCollected;
};

class LotteryTest : public ShelfTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(LotteryTest, MapsTheThreeDrawsToAnEntry) {
  const DrawCase& c = GetParam();
  RaiseLevel(c.shelf, c.level);
  CShelfCollection& shelf = Build(c.shelf);
  if (c.alreadyCollected) game().OnCollection(c.id);
  const int collected = game().GetCollectionCount();
  const std::size_t draws = random().GetDrawCount();
  ScriptInts({c.hit, c.tier, c.goods});
  shelf.SiireCheck();

  const bool miss = c.id < 0;
  EXPECT_EQ(random().GetDrawCount() - draws, miss ? 1u : 3u);
  EXPECT_EQ(game().GetNoCreateCount(), miss || c.alreadyCollected ? 1 : 0);
  EXPECT_EQ(game().GetCollectionCount(), collected + (miss || c.alreadyCollected ? 0 : 1));
  if (!miss) {
    EXPECT_TRUE(game().GetIsCollection(c.id));
  }
  random().ClearScript();
}

INSTANTIATE_TEST_SUITE_P(Table, LotteryTest,
                         ::testing::Values(DrawCase{Shelf::Okashi, 1, 0, 100, 0, 1, false},
                                           DrawCase{Shelf::Okashi, 1, 13, 0, 100, 6, false},
                                           DrawCase{Shelf::Okashi, 1, 14, 0, 0, -1, false},
                                           DrawCase{Shelf::Okashi, 1, 0, 0, 0, 1, true},
                                           DrawCase{Shelf::Okashi, 5, 0, 90, 66, 34, false},
                                           DrawCase{Shelf::Okashi, 5, 0, 89, 32, 25, false},
                                           DrawCase{Shelf::Okashi, 6, 0, 95, 0, 30,
                                                    false},  // clamped to 5
                                           DrawCase{Shelf::Omotya, 2, 0, 69, 25, 2, false},
                                           DrawCase{Shelf::Omotya, 3, 5, 80, 75, 23, false},
                                           DrawCase{Shelf::Omotya, 4, 0, 90, 33, 26, false},
                                           DrawCase{Shelf::Omotya, 5, 0, 30, 24, 9, false}),
                         [](const auto& info) {
                           const DrawCase& c = info.param;
                           return std::string(c.shelf == Shelf::Okashi ? "Okashi" : "Omotya") +
                                  "Level" + std::to_string(c.level) +
                                  (c.id < 0 ? "Miss" : "Entry" + std::to_string(c.id)) +
                                  (c.alreadyCollected ? "AlreadyCollected" : "");
                         });

TEST_F(ShelfTest, EachShelfDrawsAtMostOnceAFrameInTurn) {
  StartPeriod(GameManager::SIIRE_4HOUR, 2000);  // draws 1 to 4 are due
  CShelfCollection& okashi = Build(Shelf::Okashi);
  CShelfCollection& omotya = Build(Shelf::Omotya);
  const std::size_t draws = random().GetDrawCount();
  for (int i = 0; i < 4; ++i) random().PushInt(kMiss);

  okashi.Draw();
  okashi.Draw();
  EXPECT_EQ(random().GetDrawCount() - draws, 1u);
  EXPECT_FALSE(shop->GetCreateOkashi());
  omotya.Draw();
  EXPECT_EQ(random().GetDrawCount() - draws, 2u);
  EXPECT_TRUE(shop->GetCreateOkashi());
  for (int frame = 0; frame < 5; ++frame) {
    okashi.Draw();
    omotya.Draw();
  }
  EXPECT_EQ(random().GetDrawCount() - draws, 4u);
  EXPECT_EQ(game().GetSiireCount(), 5);
  EXPECT_EQ(game().GetNoCreateCount(), 4);
}

TEST_F(ShelfTest, ConstructionCatchUpSplitsTheDrawsSweetsFirstAndAnnouncesTheUnlock) {
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("save", 1);
  store->setBoolForKey("isSiire", true);
  store->setIntegerForKey("siireType", GameManager::SIIRE_4HOUR);
  store->setIntegerForKey("GetSiireTime", GameManager::GetRealTime() - 4200);
  store->setIntegerForKey("siireCount", 1);
  game().DataLoad();
  ASSERT_EQ(game().GetEndCreateSecond(), 4200);
  information = std::make_unique<CInformation>(layer);

  // Sweets: counters 1 to 4 (bound 2100); toys: 5 to 9 (bound 4200), the first one a hit.
  ScriptInts({kMiss, kMiss, kMiss, kMiss, 0, 0, 0, kMiss, kMiss, kMiss, kMiss});
  Build(Shelf::Okashi);
  EXPECT_FALSE(information->IsShowing());
  Build(Shelf::Omotya);
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  EXPECT_EQ(game().GetSiireCount(), 10);
  EXPECT_TRUE(game().GetIsCollection(0));  // the toys' tier-0 first good, not the sweets' 1
  EXPECT_FALSE(game().GetIsCollection(1));
  EXPECT_EQ(game().GetNoCreateCount(), 8);
  EXPECT_TRUE(information->IsShowing());
}

}  // namespace
