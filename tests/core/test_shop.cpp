/*
 * Tests the shop's money, levels, scrolling, collection unlocks, trash fading and saving.
 * Preparation such as stored settings, sprite frames or the start time comes before Build, which
 * loads the game's data and then constructs the shop on the fixture's layer. Parameterised suites
 * run one body over a table of cases, while single tests follow a sequence of Update or Draw
 * calls. Results are read back through the shop's getters, the game's offset and collection flags,
 * the layer's child sprites and the recorded settings writes.
 */
#include "core/CShop.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/game_layer_fixture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A shop on a bare game layer in the running scene, without the rest of the game scene.
class ShopTest : public GameLayerTest {
 protected:
  ShopTest() {
    // The qualified call bypasses virtual dispatch, so the plain engine layer is initialised even
    // if the layer's own class overrides init.
    layer->engine::Layer::init();
    engine().runFrames(1);
  }

  // Stores the values unchecked, so a case can hand the shop numbers it has to correct. Call it
  // before Build, which is where stored values are loaded.
  void StoreSave(int money, int okashi, int omotya, int souzi) {
    auto* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("save", 1);
    store->setIntegerForKey("money", money);
    store->setIntegerForKey("okashiLV", okashi);
    store->setIntegerForKey("omotyaLV", omotya);
    store->setIntegerForKey("souziLV", souzi);
    store->flush();
  }
  CShop& Build() {
    // The game manager loads first, so its state is in place when the shop's constructor runs.
    game().DataLoad();
    // The new shop is fully constructed before the assignment destroys the previous one. A test
    // that wants the old shop's save to be loaded must therefore reset the pointer before building
    // again.
    shop = std::make_unique<CShop>(layer);
    return *shop;
  }
  // Gives the ids in ascending order, whatever the order of unlocking, so a test of that order has
  // to look again after each single unlock.
  std::vector<int> Collected() {
    std::vector<int> ids;
    for (int id = 0; id < kZukanCount; ++id) {
      if (game().GetIsCollection(id)) ids.push_back(id);
    }
    return ids;
  }

  std::unique_ptr<CShop> shop;
};

// StoreSave is not called here, so the 500 and the levels of 1 are starting values that the test
// did not write.
TEST_F(ShopTest, FirstRunHas500AndLevelOne) {
  CShop& s = Build();
  EXPECT_EQ(s.GetMyMoney(), 500);
  EXPECT_EQ(s.GetDummyMoney(), 500);
  EXPECT_EQ(s.GetOkashiLV(), 1);
  EXPECT_EQ(s.GetOmotyaLV(), 1);
  EXPECT_EQ(s.GetSouziLV(), 1);
}

// Both arrays follow the parameter order of StoreSave; logged tells whether loading should report
// a corrected value.
struct LoadCase {
  const char* name;
  int stored[4];  // money, okashiLV, omotyaLV, souziLV
  int expected[4];
  bool logged;
};

class ShopLoadTest : public ShopTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ShopLoadTest, LoadsTheStoredValuesIntoTheirRanges) {
  const LoadCase& c = GetParam();
  StoreSave(c.stored[0], c.stored[1], c.stored[2], c.stored[3]);
  // The capture is opened before Build because the message is written during loading.
  engine::LogCapture log;
  CShop& s = Build();
  EXPECT_EQ(s.GetMyMoney(), c.expected[0]);
  // The displayed money starts from the corrected amount, not the stored one: a stored -5 must
  // give 0 in both.
  EXPECT_EQ(s.GetDummyMoney(), c.expected[0]);
  EXPECT_EQ(s.GetOkashiLV(), c.expected[1]);
  EXPECT_EQ(s.GetOmotyaLV(), c.expected[2]);
  EXPECT_EQ(s.GetSouziLV(), c.expected[3]);
  EXPECT_EQ(log.contains("shop: stored"), c.logged);
}

// Money is held to 0..999999 and levels to 1..5, each value being moved to the nearest bound:
// 2000000 becomes 999999, level 0 becomes 1 and level 9 becomes 5. The Edges row shows that values
// exactly on a bound are accepted without a log message.
INSTANTIATE_TEST_SUITE_P(
    Values, ShopLoadTest,
    ::testing::Values(LoadCase{"Valid", {1234, 2, 3, 5}, {1234, 2, 3, 5}, false},
                      LoadCase{"Edges", {999999, 1, 5, 1}, {999999, 1, 5, 1}, false},
                      LoadCase{"NegativeMoney", {-5, 1, 1, 1}, {0, 1, 1, 1}, true},
                      LoadCase{"TooMuchMoney", {2000000, 1, 1, 1}, {999999, 1, 1, 1}, true},
                      LoadCase{"LevelZero", {10, 0, 1, 1}, {10, 1, 1, 1}, true},
                      LoadCase{"LevelNine", {10, 1, 9, 1}, {10, 1, 5, 1}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// One operation on a fresh shop with levels of 1. The real and the displayed money have separate
// expectations, because act may change one and leave the other.
struct MoneyCase {
  const char* name;
  int start;
  std::function<void(CShop&)> act;
  int money;
  int dummy;
};

class ShopMoneyTest : public ShopTest, public ::testing::WithParamInterface<MoneyCase> {};

TEST_P(ShopMoneyTest, KeepsMoneyInRangeAndTheDisplayedMoneyApart) {
  const MoneyCase& c = GetParam();
  StoreSave(c.start, 1, 1, 1);
  CShop& s = Build();
  // Both amounts equal start at this point, so any difference afterwards comes from act alone.
  c.act(s);
  EXPECT_EQ(s.GetMyMoney(), c.money);
  EXPECT_EQ(s.GetDummyMoney(), c.dummy);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, ShopMoneyTest,
    ::testing::Values(MoneyCase{"AddSaturates", 999960,
                                [](CShop& s) {
                                  // 999960 reaches 999990 after three additions; the fourth would
                                  // make 1000000 and is cut to 999999, and the fifth changes
                                  // nothing. The displayed money stays at 999960.
                                  for (int i = 0; i < 5; ++i) s.AddMoney(10);
                                },
                                999999, 999960},
                      MoneyCase{"SubFloorsAtZero", 400, [](CShop& s) { s.SubMoney(600); }, 0, 400},
                      MoneyCase{"PaymentLowersBoth", 500,
                                [](CShop& s) {
                                  // SubMoney touches the real money alone, so a payment needs the
                                  // second call to bring the display from 500 down to 300 as well.
                                  s.SubMoney(200);
                                  s.AddDummyMoney(-200);
                                },
                                300, 300},
                      MoneyCase{"DisplayedMoneyMayGoNegative", 100,
                                [](CShop& s) { s.AddDummyMoney(-200); }, 100, -100},
                      MoneyCase{"CoinsRaiseTheDisplayLater", 500,
                                [](CShop& s) {
                                  // Until the second call the display would still read 500 while
                                  // the real money is already 520.
                                  s.AddMoney(20);
                                  s.AddDummyMoney(20);
                                },
                                520, 520}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, ScrollToTheBackYardTakes21FramesWithTheSnap) {
  CShop& s = Build();
  game().OffShopFocus();
  for (int i = 0; i < 5; ++i) s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 0.0f);  // resting: the focus alone moves nothing
  // Clearing the stay state is what lets the scroll start; the direction comes from the focus set
  // above.
  s.OffIsStay();
  // Each frame moves 30, so 20 frames give 600.
  for (int i = 0; i < 20; ++i) s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 600.0f);
  // Only 40 is left, so this frame jumps the whole distance to 640 instead of stopping at 630.
  s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 640.0f);
  // Further frames must neither overshoot nor drift once the target is reached.
  for (int i = 0; i < 5; ++i) s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 640.0f);
}

TEST_F(ShopTest, BackgroundAndFurnitureStandInTheirPlacesAndFollowTheScroll) {
  struct Placed {
    const char* frame;
    engine::point at;
    float z;
  };
  const Placed placed[] = {{"UI_BG_11_tilvaneck.png", {320, 568}, 1.0f},
                           {"UI_okashi_lv3-0.png", {594, 399}, 4.1f},
                           {"UI_okashi_lv3-4.png", {594, 399}, 3.7f},
                           {"UI_okashi_lv4-0.png", {359, 700}, 1.7f},
                           {"UI_omocha_lv1-0.png", {533, 381}, 2.6f}};
  auto* frames = engine::SpriteFrameCache::getInstance();
  // The frames have to be in the cache before Build, since the sprites are created there and later
  // found by frame name.
  for (const Placed& p : placed) frames->registerFrame(p.frame, {10, 10});
  frames->registerFrame("UI_BG_12_uraguchi.png", {10, 10});
  frames->registerFrame("UI_Cha_01_01_baba.png", {10, 10});
  CShop& s = Build();
  std::vector<engine::Node*> sprites;
  for (const Placed& p : placed) {
    engine::Node* found = ChildWithFrame(layer, p.frame);
    // A fatal check, because the lines below dereference the pointer.
    ASSERT_NE(found, nullptr) << p.frame;
    EXPECT_EQ(found->getPosition(), p.at) << p.frame;
    EXPECT_FLOAT_EQ(found->getGlobalZOrder(), p.z) << p.frame;
    sprites.push_back(found);
  }
  engine::Node* backYard = ChildWithFrame(layer, "UI_BG_12_uraguchi.png");
  engine::Node* grandma = ChildWithFrame(layer, "UI_Cha_01_01_baba.png");
  ASSERT_NE(backYard, nullptr);
  ASSERT_NE(grandma, nullptr);
  game().OffShopFocus();
  s.OffIsStay();
  // The furniture moves by the offset of the frame before: one frame behind the background;
  // the back yard and the grandmother move after the scroll step, with the background.
  s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(sprites[0]->getPositionX(), 350.0f);
  EXPECT_FLOAT_EQ(backYard->getPositionX(), -290.0f);
  EXPECT_FLOAT_EQ(grandma->getPositionX(), 220.0f);
  // Starts at 1 because entry 0 is the background, which has already moved by 30.
  for (std::size_t i = 1; i < sprites.size(); ++i) {
    EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), placed[i].at.x) << placed[i].frame;
  }
  // After this frame the scroll stands at 60, but the furniture has moved 30, the offset the first
  // frame left behind.
  s.Update(layer, kFrame);
  for (std::size_t i = 1; i < sprites.size(); ++i) {
    EXPECT_FLOAT_EQ(sprites[i]->getPositionX(), placed[i].at.x + 30.0f) << placed[i].frame;
    EXPECT_FLOAT_EQ(sprites[i]->getPositionY(), placed[i].at.y) << placed[i].frame;
  }
}

TEST_F(ShopTest, FocusChangeDuringAScrollTurnsItAround) {
  CShop& s = Build();
  game().OffShopFocus();
  s.OffIsStay();
  // Five frames of 30 give 150, well short of 640, so the focus changes in mid-scroll.
  for (int i = 0; i < 5; ++i) s.Update(layer, kFrame);
  ASSERT_FLOAT_EQ(game().GetOffsetPositionX(), 150.0f);
  game().OnShopFocus();
  // Turning round needs no second OffIsStay, as the scroll is still running: 150 less three steps
  // of 30 is 60.
  for (int i = 0; i < 3; ++i) s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 60.0f);
  s.Update(layer, kFrame);  // 60 away is not yet near enough to snap
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 30.0f);
  s.Update(layer, kFrame);
  EXPECT_FLOAT_EQ(game().GetOffsetPositionX(), 0.0f);  // 30 left: snapped home
}

// The ids in unlocks must not appear in collected, or the check for the expected id would pass
// before the run.
struct PityCase {
  const char* name;
  std::vector<int> collected;
  int okashiLV;
  int omotyaLV;
  std::vector<int> unlocks;  // one per run, in order
  bool exhausted;            // then a run unlocks nothing
};

class PityUnlockTest : public ShopTest, public ::testing::WithParamInterface<PityCase> {};

TEST_P(PityUnlockTest, UnlocksByTheOrderOfPreference) {
  const PityCase& c = GetParam();
  StoreSave(500, c.okashiLV, c.omotyaLV, 1);
  CShop& s = Build();
  // The starting collection is marked after Build, once DataLoad has already run.
  for (int id : c.collected) game().OnCollection(id);
  std::vector<int> before = Collected();
  for (int expected : c.unlocks) {
    s.newCreateCollection();
    const std::vector<int> after = Collected();
    // Exactly one id more, together with the flag checked next, proves that the expected id and no
    // other was added. The check is fatal because later runs depend on this one.
    ASSERT_EQ(after.size(), before.size() + 1) << "expected " << expected;
    EXPECT_TRUE(game().GetIsCollection(expected)) << expected;
    before = after;
  }
  // With every eligible id collected, a further run must leave the collection as it is.
  if (c.exhausted) {
    s.newCreateCollection();
    EXPECT_EQ(Collected(), before);
  }
}

// With these eight collected, what can still be unlocked depends on the two levels.
const std::vector<int> kFirstEight = {0, 1, 2, 3, 4, 5, 6, 7};

// Ids 0 to 7 need no level and come first, in the order 1, 3, 5, 6, 0, 2, 4, 7. Each higher level
// then adds ids to those before it: sweets level 2 opens 8, 10, 13, 15, and level 3 adds 17, 18,
// 20, 22. Collected ids are passed over, so with 8 and 10 taken, level 2 gives 13 and then 15. A
// false exhausted means that more could still follow.
INSTANTIATE_TEST_SUITE_P(
    Orders, PityUnlockTest,
    ::testing::Values(
        PityCase{"FirstGroupAtLevelOne", {}, 1, 1, {1, 3, 5, 6, 0, 2, 4, 7}, true},
        PityCase{"FirstGroupBeforeTheLevels", {1, 3, 5, 6, 0, 2, 4}, 5, 5, {7, 8, 10}, false},
        PityCase{"NothingAtLevelOne", kFirstEight, 1, 1, {}, true},
        PityCase{"SweetsThree", kFirstEight, 3, 1, {8, 10, 13, 15, 17, 18, 20, 22}, true},
        PityCase{"ToysFive",
                 kFirstEight,
                 1,
                 5,
                 {9, 11, 12, 14, 16, 19, 21, 23, 24, 26, 28, 31, 33, 35},
                 true},
        PityCase{"SkipsCollected", {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}, 2, 1, {13, 15}, true},
        PityCase{
            "SweetsFour", kFirstEight, 4, 1, {8, 10, 13, 15, 17, 18, 20, 22, 25, 27, 29}, true},
        PityCase{"SweetsFive",
                 kFirstEight,
                 5,
                 1,
                 {8, 10, 13, 15, 17, 18, 20, 22, 25, 27, 29, 30, 32, 34},
                 true},
        PityCase{"ToysTwo", kFirstEight, 1, 2, {9, 11, 12, 14}, true},
        PityCase{"ToysThree", kFirstEight, 1, 3, {9, 11, 12, 14, 16, 19, 21, 23}, true},
        PityCase{"ToysFour", kFirstEight, 1, 4, {9, 11, 12, 14, 16, 19, 21, 23, 24, 26, 28}, true},
        // sweets before toys at each step of the levels
        PityCase{"BothTwo", kFirstEight, 2, 2, {8, 10, 13, 15, 9, 11, 12, 14}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopTest, DrawRunsThePityUnlockAfterThirteenFailedDraws) {
  CShop& s = Build();
  // Twelve is one short of the limit, so this Draw must neither unlock anything nor change the
  // count.
  for (int i = 0; i < 12; ++i) game().AddNoCreateCount();
  s.Draw();
  EXPECT_TRUE(Collected().empty());
  EXPECT_EQ(game().GetNoCreateCount(), 12);
  game().AddNoCreateCount();
  s.Draw();
  // Id 1 is the head of the preference order, and the unlock also sets the count back to 0.
  EXPECT_EQ(Collected(), std::vector<int>{1});
  EXPECT_EQ(game().GetNoCreateCount(), 0);
}

TEST_F(ShopTest, DrawFadesInTheTrashThatTurnsUp) {
  engine::SpriteFrameCache::getInstance()->registerFrame("UI_Icon_13_spider_net_left.png",
                                                         {100, 100});
  // The start time is taken before the clock moves 61 seconds, so the next Update sees a full
  // minute gone by.
  game().SetStartTime();
  CShop& s = Build();
  engine().clock().advanceSeconds(61);
  ScriptInts({49, 49, 0});  // the minute's attempt makes a web at the first place
  s.Update(layer, kFrame);
  engine::Node* web = ChildWithFrame(layer, "UI_Icon_13_spider_net_left.png");
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->getOpacity(), 0);
  // The web starts fully transparent, and two draws raise its opacity from 0 to 2.
  s.Draw();
  s.Draw();
  EXPECT_EQ(web->getOpacity(), 2);
}

TEST_F(ShopTest, SaveWritesMoneyAndLevelsThenPushesTheCopies) {
  StoreSave(700, 1, 2, 3);
  CShop& s = Build();
  s.AddMoney(50);
  s.OkashiLvup();
  s.OmotyaLvup();
  s.SouziLvup();
  // Marked after all the changes, so the comparison below covers just what DataSave writes.
  const std::size_t mark = engine().settings().writes().size();
  const int flushes = engine().settings().flushCount();
  s.DataSave();
  EXPECT_EQ(engine().settings().flushCount(), flushes + 1);  // the webs' keys in the same commit
  const auto& writes = engine().settings().writes();
  // Further writes may follow the shop's four keys, but fewer would put the range below past the
  // end.
  ASSERT_GE(writes.size(), mark + 4);
  const std::vector<std::pair<std::string, std::int64_t>> shopKeys{
      {"money", 750}, {"okashiLV", 2}, {"omotyaLV", 3}, {"souziLV", 4}};
  EXPECT_EQ(std::vector(writes.begin() + mark, writes.begin() + mark + 4), shopKeys);
  // GameManager writes its copies again: they agree with the shop.
  engine::UserDefault::getInstance()->setIntegerForKey("money", 0);
  // The stored money was just overwritten with 0, so finding 750 afterwards proves that the game
  // manager wrote its own copy.
  game().DataSave();
  EXPECT_EQ(engine().settings().data().at("money"), 750);
  EXPECT_EQ(engine().settings().data().at("souziLV"), 4);
}

TEST_F(ShopTest, DestructionSavesAndTheNextShopLoadsIt) {
  StoreSave(700, 1, 1, 1);
  {
    CShop& s = Build();
    s.AddMoney(300);
    s.OkashiLvup();
    s.SouziLvup();
    s.SouziLvup();
    // Destroying the shop is what saves here, with no call to DataSave. The inner reference s
    // dangles from now on, hence the enclosing block.
    shop.reset();
  }
  CShop& s = Build();
  // 700 plus 300, read back from the store by a new shop.
  EXPECT_EQ(s.GetMyMoney(), 1000);
  EXPECT_EQ(s.GetOkashiLV(), 2);
  EXPECT_EQ(s.GetOmotyaLV(), 1);
  EXPECT_EQ(s.GetSouziLV(), 3);
}

}  // namespace
