/*
 * Runs the sweets and toys shelves against a controllable clock and scripted random draws. A
 * typical test starts a purchase period, builds a shelf, moves the clock, calls Draw once per
 * frame and reads visibility and opacity of the item sprites. The purchase timer decides which
 * goods have sold and also when a lottery draw, which can unlock a book entry, is due. Both
 * shelves share the shop, the banner and the draw counter in the game state, so the order of
 * building and drawing them matters. Refills happen in Draw, so selling tests draw once before
 * they move the clock.
 */
#include <memory>
#include <string>
#include <vector>

#include "core/CInformation.h"
#include "core/COkashiCollection.h"
#include "core/COmotyaCollection.h"
#include "core/CShop.h"
#include "support/draw_script.h"
#include "support/game_layer_fixture.h"

namespace {

// A first roll above 13 is a miss and ends the draw, so one such roll is enough to script it.
constexpr int kMiss = 100;
// Every draw of the lottery is GetRandom(0, 100).
ScriptedDraw Roll(int value) {
  return Int(0, 100, value);
}

// Okashi is the sweets shelf and Omotya the toys shelf; helpers use the value to pick the class to
// build and the level to raise.
enum class Shelf { Okashi, Omotya };

class ShelfTest : public GameLayerTest {
 protected:
  // The start time is set before the shop is built, and shop and banner must exist before Build
  // hands their raw pointers to a shelf.
  ShelfTest() {
    game().SetStartTime();
    shop = std::make_unique<CShop>(layer);  // a first run: levels 1, nothing to catch up
    information = std::make_unique<CInformation>(layer);
  }

  // Makes level - 1 raises and so assumes the shelf is still at level 1; a second call adds to the
  // first. Level 1 raises nothing, level 6 makes five raises.
  void RaiseLevel(Shelf shelf, int level) {
    for (int l = 1; l < level; ++l) {
      if (shelf == Shelf::Okashi) {
        shop->OkashiLvup();
      } else {
        shop->OmotyaLvup();
      }
    }
  }
  // Starts a period or replaces the running one. The reset makes the purchase time start now, and
  // moving the clock afterwards brings the timer to the given seconds; the other order would leave
  // it at 0. The flag is switched on just when it is off, so this can be called in the middle of a
  // period. No Draw happens here, so a shelf first meets the new period at this timer value.
  void StartPeriod(GameManager::SIIRE_TYPE plan, int timer) {
    game().SetSiireType(plan);
    game().ResetSireTime();
    if (!game().GetSiireFlag()) game().OnSiireFlag();
    engine().clock().advanceSeconds(timer);
  }

  // Builds a shelf and keeps its 15 item sprites.
  CShelfCollection& Build(Shelf shelf) {
    // Children added after this count are the new shelf's sprites, in item order. Nothing but
    // sprites may join the layer during construction, because the cast below is unchecked.
    const std::size_t first = layer->getChildrenCount();
    CShelfCollection* built = nullptr;
    if (shelf == Shelf::Okashi) {
      okashi = std::make_unique<COkashiCollection>(layer, shop.get(), information.get());
      built = okashi.get();
    } else {
      omotya = std::make_unique<COmotyaCollection>(layer, shop.get(), information.get());
      built = omotya.get();
    }
    // A later Build replaces the list, so with two shelves built it holds the sprites of the
    // second one.
    items.clear();
    for (std::size_t i = first; i < layer->getChildrenCount(); ++i) {
      items.push_back(static_cast<engine::Sprite*>(layer->getChildren()[i]));
    }
    // The reference is good until the same kind of shelf is built again, which destroys the
    // earlier object.
    return *built;
  }
  // Item 0 of a level-1 stock on the 900-s plan goes past 300 s: 255 down by 2.3 a frame,
  // opacity 0 on its 111th frame, hidden on its 112th.
  void SellFirstItem(CShelfCollection& shelf) {
    // Needs a stock already drawn at full opacity and a timer from 0 to 299, so that 301 more
    // seconds pass item 0's time but not item 1's at 600. After 110 draws 255 - 253 = 2 is left;
    // the 111th step goes below 0 and reads as 0 while the item is still visible.
    engine().clock().advanceSeconds(301);
    for (int frame = 1; frame <= 110; ++frame) shelf.Draw();
    EXPECT_GT(items[0]->getOpacity(), 0);
    shelf.Draw();
    EXPECT_EQ(items[0]->getOpacity(), 0);
    EXPECT_TRUE(items[0]->isVisible());
    shelf.Draw();
    EXPECT_FALSE(items[0]->isVisible());
  }
  // '1' per shown item, in item order.
  std::string Shown() const {
    // Reads visibility and not opacity: an item faded to 0 still counts as '1' until a later draw
    // hides it.
    std::string mask;
    for (const engine::Sprite* item : items) mask += item->isVisible() ? '1' : '0';
    return mask;
  }

  // Members are destroyed in reverse order of declaration, so the shelves go before the banner and
  // the shop whose raw pointers they were given.
  std::unique_ptr<CShop> shop;
  std::unique_ptr<CInformation> information;
  std::unique_ptr<COkashiCollection> okashi;
  std::unique_ptr<COmotyaCollection> omotya;
  // Not owned here: these point at children of the layer, taken by the latest Build.
  std::vector<engine::Sprite*> items;
  DrawScript script{random()};
};

// shown is the mask right after construction. With running false no period is started, and plan
// and timer go unused.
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
  // No Draw follows, so the mask shows what the constructor worked out from the timer: goods
  // already sold are hidden at once, without a fade.
  Build(Shelf::Okashi);
  ASSERT_EQ(items.size(), 15u);
  EXPECT_EQ(Shown(), c.shown);
}

// Level 5 stocks 15 items, so on the 900-s plan item k - 1 is gone once the timer is past 60 x k.
// At 600 that hides nine, because the tenth needs more than 600; at 601 it hides ten. Level 1 on
// the 1800-s plan sells one item per 600 s, so 601 hides one of three. Without a period the shelf
// is empty whatever its level.
INSTANTIATE_TEST_SUITE_P(
    Table, ShelfRestoreTest,
    ::testing::Values(RestoreCase{5, GameManager::SIIRE_15MIN, 0, true, "111111111111111"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 600, true, "000000000111111"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 601, true, "000000000011111"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 900, true, "000000000000001"},
                      RestoreCase{5, GameManager::SIIRE_15MIN, 901, true, "000000000000000"},
                      RestoreCase{1, GameManager::SIIRE_30MIN, 601, true, "011000000000000"},
                      RestoreCase{3, GameManager::SIIRE_15MIN, 0, false, "000000000000000"}),
    [](const ::testing::TestParamInfo<RestoreCase>& info) {
      const RestoreCase& c = info.param;
      return "Level" + std::to_string(c.level) +
             (c.running ? "Plan" + std::to_string(c.plan) + "At" + std::to_string(c.timer)
                        : std::string("NoPeriod"));
    });

// Each item's world position and global z order, sweets and toys side by side.
struct ItemPlace {
  engine::point sweets;
  float sweetsZ;
  engine::point toys;
  float toysZ;
};
// The x values hold at scroll 0; the test adds the offset. Most goods of a group share a place and
// differ in z, which fixes how they overlap. The values follow no single formula: toy 6 lies above
// toys 7 and 8, and sweet 11 stands apart from 9 and 10.
const ItemPlace kItemPlaces[15] = {
    {{72, 461}, 2.0f, {533, 381}, 2.3f},   // 0
    {{72, 461}, 2.1f, {533, 381}, 2.4f},   // 1
    {{72, 461}, 2.2f, {533, 381}, 2.5f},   // 2
    {{143, 499}, 1.7f, {561, 636}, 2.9f},  // 3
    {{143, 499}, 1.8f, {561, 636}, 3.0f},  // 4
    {{143, 499}, 1.9f, {561, 636}, 3.1f},  // 5
    {{594, 399}, 3.8f, {97, 703}, 5.1f},   // 6
    {{594, 399}, 3.9f, {97, 703}, 3.3f},   // 7
    {{594, 399}, 4.0f, {97, 703}, 3.4f},   // 8
    {{308, 534}, 1.4f, {517, 735}, 3.2f},  // 9
    {{308, 534}, 1.5f, {517, 735}, 2.7f},  // 10
    {{328, 670}, 1.6f, {517, 735}, 2.8f},  // 11
    {{501, 504}, 1.1f, {583, 923}, 3.0f},  // 12
    {{501, 504}, 1.2f, {583, 923}, 3.1f},  // 13
    {{501, 504}, 1.3f, {64, 850}, 3.2f},   // 14
};

class ShelfPlacementTest : public ShelfTest, public ::testing::WithParamInterface<Shelf> {};

// Item k shows level k / 3 + 1's goods at stage 3, 2, 1 of its group.
TEST_P(ShelfPlacementTest, ItemsShowTheirGoodsAtTheirPlacesAndFollowTheScroll) {
  const bool sweets = GetParam() == Shelf::Okashi;
  std::vector<std::string> frames;
  // Stages count down so that frames[k] belongs to item k: item 4 gets level 2, stage 2. The names
  // are registered before Build, so the shelf can find them.
  for (int level = 1; level <= 5; ++level) {
    for (int stage = 3; stage >= 1; --stage) {
      frames.push_back(std::string(sweets ? "UI_okashi_lv" : "UI_omocha_lv") +
                       std::to_string(level) + "-" + std::to_string(stage) + ".png");
      engine::SpriteFrameCache::getInstance()->registerFrame(frames.back(), engine::Size(40, 40));
    }
  }
  CShelfCollection& shelf = Build(GetParam());
  ASSERT_EQ(items.size(), 15u);
  // Scrolling after construction leaves it to Draw to move the items. The test starts no period
  // and raises no level, so goods that are not on sale must follow the scroll too.
  game().SetOffsetPositionX(640.0f);
  shelf.Draw();
  for (std::size_t k = 0; k < items.size(); ++k) {
    const engine::point place = sweets ? kItemPlaces[k].sweets : kItemPlaces[k].toys;
    EXPECT_EQ(items[k]->getSpriteFrame(),
              engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frames[k]))
        << "item " << k;
    EXPECT_EQ(items[k]->getPosition(), engine::point(640.0f + place.x, place.y)) << "item " << k;
    EXPECT_FLOAT_EQ(items[k]->getGlobalZOrder(),
                    sweets ? kItemPlaces[k].sweetsZ : kItemPlaces[k].toysZ)
        << "item " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Shelves, ShelfPlacementTest,
                         ::testing::Values(Shelf::Okashi, Shelf::Omotya),
                         [](const ::testing::TestParamInfo<Shelf>& info) {
                           return info.param == Shelf::Okashi ? "Sweets" : "Toys";
                         });

TEST_F(ShelfTest, AnItemSellsOffOverOneHundredAndTwelveFramesAndTheRestFadeAfterThePeriod) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);  // level 1: one item per 300 s
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  EXPECT_EQ(Shown(), "111000000000000");
  SellFirstItem(shelf);
  EXPECT_EQ(items[1]->getOpacity(), 255);

  // After the period the rest fade together; once the first is hidden the shelf rests.
  game().ChangeSiireFlag();
  // Moves the counter away from 1, so the check below proves that it was set back to 1 while the
  // shelf emptied.
  game().AddSiireCount(3);
  // Items 1 and 2 share one fade value, which therefore falls by 4.6 a frame. On frame 56 item 1
  // gets 255 - 111 x 2.3 and item 2 another 2.3 less, both below 0 and read as 0. Frame 57 hides
  // item 1 and the shelf comes to rest, so item 2 stays visible at opacity 0.
  for (int frame = 1; frame <= 57; ++frame) shelf.Draw();
  EXPECT_EQ(game().GetSiireCount(), 1);
  EXPECT_EQ(Shown(), "001000000000000");
  EXPECT_EQ(items[2]->getOpacity(), 0);
  shelf.Draw();
  EXPECT_EQ(Shown(), "001000000000000");
}

TEST_F(ShelfTest, TheNextItemSellsFromFullOpacityOnceTheFirstIsGone) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);  // level 1: one item per 300 s
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  SellFirstItem(shelf);
  engine().clock().advanceSeconds(300);  // item 1 is due past 600 s
  shelf.Draw();
  // The fade value started again from 255: 255 - 2.3 = 252.7, read as 252. Item 0 is still past
  // its time but, being hidden, takes no share of the fade; otherwise item 1 would fall faster
  // than 2.3 a frame.
  EXPECT_EQ(items[1]->getOpacity(), 252);
  for (int frame = 2; frame <= 111; ++frame) shelf.Draw();
  EXPECT_EQ(items[1]->getOpacity(), 0);
  shelf.Draw();
  EXPECT_EQ(Shown(), "001000000000000");
}

// Both timers count from the start of a period. With newPeriod set, drawTimer belongs to the new
// period; without it, the clock moves by the difference of the two, 1 s in the last row.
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
  // A level-1 stock has three items, so the first three characters tell a refilled shelf from one
  // that goes on selling.
  EXPECT_EQ(Shown().substr(0, 3), c.shown);
}

// The first two rows draw at timer 2, so a refill must not depend on a draw at timer 0. A lower
// timer alone is no sign of a new period either: test_shelf_clock.cpp sets the clock back within
// one period and expects the sold goods to stay hidden.
INSTANTIATE_TEST_SUITE_P(
    Table, ShelfRefillTest,
    ::testing::Values(RefillCase{"MissedTimerZero", false, 0, true, 2, "111"},
                      RefillCase{"TimerWentBack", true, 700, true, 2, "111"},
                      RefillCase{"SamePeriodGoesOn", true, 700, false, 701, "001"}),
    [](const ::testing::TestParamInfo<RefillCase>& info) { return info.param.name; });

// A period that starts while an item fades brings the whole stock back at full opacity.
TEST_F(ShelfTest, ANewPeriodRefillsAnItemCaughtMidFade) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  engine().clock().advanceSeconds(301);
  for (int frame = 0; frame < 3; ++frame) shelf.Draw();
  // Three steps: 255 - 6.9 = 248.1, read as 248.
  ASSERT_EQ(items[0]->getOpacity(), 248);
  // The same timer value as before, so the refill cannot be told from a change of the timer. The
  // next draw first restores 255 and then takes one step, which gives 252; carrying on the old
  // fade would give 245.
  StartPeriod(GameManager::SIIRE_15MIN, 301);  // item 0 is due again at once
  shelf.Draw();
  EXPECT_EQ(Shown(), "111000000000000");
  EXPECT_EQ(items[0]->getOpacity(), 252);
}

// opacities has one value per item in stock; items beyond its length are not checked.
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
  // This draw at timer 0 fills the shelf, so the draw after the clock moves is the first one that
  // can sell.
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

// Past the end of the 900-s plan three items sell in one draw: 252.7, 250.4 and 248.1, read as
// 252, 250 and 248. At 1200 s on the 1800-s plan nine of fifteen sell, because item 9 is due past
// 120 x 10 = 1200 and not at it; the ninth value is 255 - 20.7 = 234.3. The rows at 300 and 4800 s
// check the same strict limit.
INSTANTIATE_TEST_SUITE_P(
    Times, ShelfSellTest,
    ::testing::Values(
        SellCase{1, GameManager::SIIRE_15MIN, 300, {255, 255, 255}},  // one item per 300 s
        SellCase{1, GameManager::SIIRE_15MIN, 301, {252, 255, 255}},
        SellCase{1, GameManager::SIIRE_15MIN, 601, {252, 250, 255}},
        SellCase{1, GameManager::SIIRE_15MIN, 901, {252, 250, 248}},  // the last at the end
        SellCase{2, GameManager::SIIRE_8HOUR, 4800, {255, 255, 255, 255, 255, 255}},  // 4800 s
        SellCase{2, GameManager::SIIRE_8HOUR, 4801, {252, 255, 255, 255, 255, 255}},
        SellCase{5,
                 GameManager::SIIRE_30MIN,  // one item per 120 s
                 1200,
                 {252, 250, 248, 245, 243, 241, 238, 236, 234, 255, 255, 255, 255, 255, 255}}),
    [](const ::testing::TestParamInfo<SellCase>& info) {
      const SellCase& c = info.param;
      return "Level" + std::to_string(c.level) + "Plan" + std::to_string(c.plan) + "At" +
             std::to_string(c.timer);
    });

// A shelf raised during a period: the new goods wait for the next refill, and the due
// times follow the new stock at once (900 s / 6 = 150 s an item).
TEST_F(ShelfTest, ALevelRaisedDuringAPeriodWaitsForTheNextRefill) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);
  CShelfCollection& shelf = Build(Shelf::Okashi);
  shelf.Draw();
  engine().clock().advanceSeconds(1);
  RaiseLevel(Shelf::Okashi, 2);
  shelf.Draw();
  EXPECT_EQ(Shown(), "111000000000000");
  // The timer is now exactly 150, which is not yet past the new due time. One second later item 0
  // sells, where the old stock of 3 would have kept it until past 300 s.
  engine().clock().advanceSeconds(149);
  shelf.Draw();
  EXPECT_EQ(items[0]->getOpacity(), 255);
  engine().clock().advanceSeconds(1);
  shelf.Draw();
  EXPECT_EQ(items[0]->getOpacity(), 252);
  EXPECT_EQ(Shown(), "111000000000000");
}

struct AwayCase {
  int timer;
  const char* shown;
};

class ShelfAwayTest : public ShelfTest, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(ShelfAwayTest, BackFromTheBackgroundHidesWhatSoldWhileAway) {
  StartPeriod(GameManager::SIIRE_15MIN, 0);  // level 1: one item per 300 s
  CShelfCollection& shelf = Build(Shelf::Okashi);
  engine().clock().advanceSeconds(GetParam().timer);
  // No Draw has run since Build, so OffSprite alone has to compare the timer with the due times.
  // It hides sold goods outright instead of starting a fade.
  shelf.OffSprite();
  EXPECT_EQ(Shown(), GetParam().shown);
}

// At 600 the first item is gone and the second, due past 600, is still there; 601 hides it. The
// third behaves the same way at 900 and 901.
INSTANTIATE_TEST_SUITE_P(Timers, ShelfAwayTest,
                         ::testing::Values(AwayCase{600, "011000000000000"},
                                           AwayCase{601, "001000000000000"},
                                           AwayCase{900, "001000000000000"},
                                           AwayCase{901, "000000000000000"}),
                         [](const ::testing::TestParamInfo<AwayCase>& info) {
                           return std::to_string(info.param.timer) + "s";
                         });

// The two ends of a range are used in separate draws: index 0 in the first, index 1 in the second.
// Both must lead to id.
struct DrawCase {
  Shelf shelf;
  int level;
  int tier[2];   // both ends of the tier draw's range for this entry
  int goods[2];  // both ends of the goods draw's range
  int id;
};

class LotteryTest : public ShelfTest, public ::testing::WithParamInterface<DrawCase> {};

// Three draws from 0..100 each: a hit (0..13), the tier by level, the goods of the tier.
// Both ends of an entry's ranges give that entry: first new, then already collected.
TEST_P(LotteryTest, BothEndsOfTheDrawRangesGiveTheEntry) {
  const DrawCase& c = GetParam();
  RaiseLevel(c.shelf, c.level);
  CShelfCollection& shelf = Build(c.shelf);
  script.ExpectTaken();

  script.Push({Roll(0), Roll(c.tier[0]), Roll(c.goods[0])});
  // Called directly, so neither a period nor a due time is needed and the rolls alone decide the
  // result.
  shelf.SiireCheck();
  script.ExpectTaken();
  EXPECT_TRUE(game().GetIsCollection(c.id));
  EXPECT_EQ(game().GetCollectionCount(), 1);
  EXPECT_EQ(game().GetNoCreateCount(), 0);

  // 13 is the last roll that hits. This draw finds the entry again, so the collection stays at 1
  // and the draw counts as fruitless, just like a miss.
  script.Push({Roll(13), Roll(c.tier[1]), Roll(c.goods[1])});
  shelf.SiireCheck();
  script.ExpectTaken();
  EXPECT_EQ(game().GetCollectionCount(), 1);  // the same entry again: fruitless
  EXPECT_EQ(game().GetNoCreateCount(), 1);

  script.Push({Roll(14)});  // a miss takes one draw
  shelf.SiireCheck();
  script.ExpectTaken();
  EXPECT_EQ(game().GetCollectionCount(), 1);
  EXPECT_EQ(game().GetNoCreateCount(), 2);
}

// A raised level opens one more tier and moves the limits: 70 at level 2, 50 and 80 at level 3,
// 40, 70 and 90 at level 4, then 30, 50, 70 and 90. The first three tiers have four goods, split
// at 25, 50 and 75; the last two have three, split at 33 and 66. Sweets at level 5 with a tier
// roll of 35 and a goods roll of 60 give entry 13. Level 6 uses the limits of level 5. The two
// shelves share no id.
INSTANTIATE_TEST_SUITE_P(Table, LotteryTest,
                         ::testing::Values(DrawCase{Shelf::Okashi, 1, {0, 100}, {0, 24}, 1},
                                           DrawCase{Shelf::Okashi, 2, {0, 69}, {0, 24}, 1},
                                           DrawCase{Shelf::Okashi, 2, {70, 100}, {0, 24}, 8},
                                           DrawCase{Shelf::Okashi, 3, {0, 49}, {0, 24}, 1},
                                           DrawCase{Shelf::Okashi, 3, {50, 79}, {0, 24}, 8},
                                           DrawCase{Shelf::Okashi, 3, {80, 100}, {0, 24}, 17},
                                           DrawCase{Shelf::Omotya, 4, {0, 39}, {0, 24}, 0},
                                           DrawCase{Shelf::Omotya, 4, {40, 69}, {0, 24}, 9},
                                           DrawCase{Shelf::Omotya, 4, {70, 89}, {0, 24}, 16},
                                           DrawCase{Shelf::Omotya, 4, {90, 100}, {0, 32}, 24},
                                           DrawCase{Shelf::Okashi, 5, {0, 29}, {0, 24}, 1},
                                           DrawCase{Shelf::Okashi, 5, {0, 29}, {25, 49}, 3},
                                           DrawCase{Shelf::Okashi, 5, {0, 29}, {50, 74}, 5},
                                           DrawCase{Shelf::Okashi, 5, {0, 29}, {75, 100}, 6},
                                           DrawCase{Shelf::Okashi, 5, {30, 49}, {0, 24}, 8},
                                           DrawCase{Shelf::Okashi, 5, {30, 49}, {25, 49}, 10},
                                           DrawCase{Shelf::Okashi, 5, {30, 49}, {50, 74}, 13},
                                           DrawCase{Shelf::Okashi, 5, {30, 49}, {75, 100}, 15},
                                           DrawCase{Shelf::Okashi, 5, {50, 69}, {0, 24}, 17},
                                           DrawCase{Shelf::Okashi, 5, {50, 69}, {25, 49}, 18},
                                           DrawCase{Shelf::Okashi, 5, {50, 69}, {50, 74}, 20},
                                           DrawCase{Shelf::Okashi, 5, {50, 69}, {75, 100}, 22},
                                           DrawCase{Shelf::Okashi, 5, {70, 89}, {0, 32}, 25},
                                           DrawCase{Shelf::Okashi, 5, {70, 89}, {33, 65}, 27},
                                           DrawCase{Shelf::Okashi, 5, {70, 89}, {66, 100}, 29},
                                           DrawCase{Shelf::Okashi, 5, {90, 100}, {0, 32}, 30},
                                           DrawCase{Shelf::Okashi, 5, {90, 100}, {33, 65}, 32},
                                           DrawCase{Shelf::Okashi, 5, {90, 100}, {66, 100}, 34},
                                           DrawCase{Shelf::Omotya, 5, {0, 29}, {0, 24}, 0},
                                           DrawCase{Shelf::Omotya, 5, {0, 29}, {25, 49}, 2},
                                           DrawCase{Shelf::Omotya, 5, {0, 29}, {50, 74}, 4},
                                           DrawCase{Shelf::Omotya, 5, {0, 29}, {75, 100}, 7},
                                           DrawCase{Shelf::Omotya, 5, {30, 49}, {0, 24}, 9},
                                           DrawCase{Shelf::Omotya, 5, {30, 49}, {25, 49}, 11},
                                           DrawCase{Shelf::Omotya, 5, {30, 49}, {50, 74}, 12},
                                           DrawCase{Shelf::Omotya, 5, {30, 49}, {75, 100}, 14},
                                           DrawCase{Shelf::Omotya, 5, {50, 69}, {0, 24}, 16},
                                           DrawCase{Shelf::Omotya, 5, {50, 69}, {25, 49}, 19},
                                           DrawCase{Shelf::Omotya, 5, {50, 69}, {50, 74}, 21},
                                           DrawCase{Shelf::Omotya, 5, {50, 69}, {75, 100}, 23},
                                           DrawCase{Shelf::Omotya, 5, {70, 89}, {0, 32}, 24},
                                           DrawCase{Shelf::Omotya, 5, {70, 89}, {33, 65}, 26},
                                           DrawCase{Shelf::Omotya, 5, {70, 89}, {66, 100}, 28},
                                           DrawCase{Shelf::Omotya, 5, {90, 100}, {0, 32}, 31},
                                           DrawCase{Shelf::Omotya, 5, {90, 100}, {33, 65}, 33},
                                           DrawCase{Shelf::Omotya, 5, {90, 100}, {66, 100}, 35},
                                           DrawCase{Shelf::Okashi, 6, {90, 100}, {0, 32}, 30}),
                         [](const ::testing::TestParamInfo<DrawCase>& info) {
                           // GoogleTest needs distinct names within a suite, so a new row must
                           // differ from the others in shelf, level or id.
                           const DrawCase& c = info.param;
                           return std::string(c.shelf == Shelf::Okashi ? "Sweets" : "Toys") +
                                  "Level" + std::to_string(c.level) + "Entry" +
                                  std::to_string(c.id);
                         });

TEST_F(ShelfTest, EachShelfDrawsAtMostOnceAFrameInTurn) {
  StartPeriod(GameManager::SIIRE_4HOUR, 2000);  // draws 1 to 4 are due
  // These locals hide the fixture's members of the same names and refer to the objects those
  // members own.
  CShelfCollection& okashi = Build(Shelf::Okashi);
  CShelfCollection& omotya = Build(Shelf::Omotya);
  // Counted after both shelves are built, so just the draws made by Draw enter the differences
  // below.
  const std::size_t draws = random().GetDrawCount();
  for (int i = 0; i < 4; ++i) script.Push({Roll(kMiss)});

  okashi.Draw();
  // The first call passed the turn to the toys, so this one makes no draw although counter 2 is
  // already due at 840 s.
  okashi.Draw();
  EXPECT_EQ(random().GetDrawCount() - draws, 1u);
  EXPECT_FALSE(shop->GetCreateOkashi());
  omotya.Draw();
  EXPECT_EQ(random().GetDrawCount() - draws, 2u);
  EXPECT_TRUE(shop->GetCreateOkashi());
  // Two more draws come in these frames. Counter 5 would need a timer past 5 x 420 = 2100, so at
  // 2000 the remaining frames draw nothing.
  for (int frame = 0; frame < 5; ++frame) {
    okashi.Draw();
    omotya.Draw();
  }
  EXPECT_EQ(random().GetDrawCount() - draws, 4u);
  EXPECT_EQ(game().GetSiireCount(), 5);
  EXPECT_EQ(game().GetNoCreateCount(), 4);
  script.ExpectTaken();
}

// siireCount is the counter before the draw and draws tells whether one Draw call should use it.
struct DueCase {
  int siireCount;
  int timer;
  bool draws;
};

class LotteryDueTest : public ShelfTest, public ::testing::WithParamInterface<DueCase> {};

// The draw with counter n comes once the purchase timer is past n x 420 s.
TEST_P(LotteryDueTest, DrawsOnlyPastItsTurnOfFourHundredAndTwentySeconds) {
  const DueCase& c = GetParam();
  StartPeriod(GameManager::SIIRE_4HOUR, c.timer);
  // The counter of a fresh game is 1, so adding n - 1 brings it to n.
  game().AddSiireCount(c.siireCount - 1);
  CShelfCollection& shelf = Build(Shelf::Okashi);
  // Scripted just when a draw is due. A miss takes this one roll, moves the counter on and ends
  // the sweets' turn; when nothing is due, counter and turn stay as they are.
  if (c.draws) script.Push({Roll(kMiss)});
  shelf.Draw();
  script.ExpectTaken();
  EXPECT_EQ(game().GetSiireCount(), c.siireCount + (c.draws ? 1 : 0));
  EXPECT_EQ(shop->GetCreateOkashi(), !c.draws);
}

INSTANTIATE_TEST_SUITE_P(Timers, LotteryDueTest,
                         ::testing::Values(DueCase{1, 420, false}, DueCase{1, 421, true},
                                           DueCase{2, 840, false}, DueCase{2, 841, true}),
                         [](const ::testing::TestParamInfo<DueCase>& info) {
                           return "Count" + std::to_string(info.param.siireCount) + "At" +
                                  std::to_string(info.param.timer);
                         });

TEST_F(ShelfTest, ConstructionCatchUpSplitsTheDrawsSweetsFirstAndAnnouncesTheUnlock) {
  // Writes a saved game whose period began 4200 s ago with the draw counter still at 1. DataLoad
  // must run before the shelves are built, because their constructors make up the missed draws.
  engine::UserDefault* store = engine::UserDefault::getInstance();
  store->setIntegerForKey("save", 1);
  store->setBoolForKey("isSiire", true);
  store->setIntegerForKey("siireType", GameManager::SIIRE_4HOUR);
  store->setIntegerForKey("GetSiireTime", GameManager::GetRealTime() - 4200);
  store->setIntegerForKey("siireCount", 1);
  game().DataLoad();
  ASSERT_EQ(game().GetEndCreateSecond(), 4200);
  // Replaces the fixture's banner after loading and before the first Build, since a shelf is given
  // the pointer held at that moment.
  information = std::make_unique<CInformation>(layer);

  // Sweets: counters 1 to 4 (bound 2100); toys: 5 to 9 (bound 4200), the first one a hit.
  script.Push({Roll(kMiss), Roll(kMiss), Roll(kMiss), Roll(kMiss), Roll(0), Roll(0), Roll(0),
               Roll(kMiss), Roll(kMiss), Roll(kMiss), Roll(kMiss)});
  // The order counts because both shelves use the same counter. Sweets stop at counter 5, as 5 x
  // 420 = 2100 is not past their bound; toys go on from there and stop at 10, as 4200 is not past
  // theirs. That makes nine draws and eleven rolls, since the one hit takes three.
  Build(Shelf::Okashi);
  EXPECT_FALSE(information->IsShowing());
  Build(Shelf::Omotya);
  EXPECT_EQ(game().GetSiireCount(), 10);
  EXPECT_TRUE(game().GetIsCollection(0));  // the toys' tier-0 first good, not the sweets' 1
  EXPECT_FALSE(game().GetIsCollection(1));
  // The new entry does not clear the count of fruitless draws: four misses before it and four
  // after it add up to 8.
  EXPECT_EQ(game().GetNoCreateCount(), 8);
  // The test makes no Update call on the banner, so building the toys is enough for the unlock to
  // show.
  EXPECT_TRUE(information->IsShowing());
  script.ExpectTaken();
}

}  // namespace
