/*
 * Checks the game state behind game() one rule at a time: random draws, a new game's values,
 * collecting, arrivals, saving, sprite geometry, depth scaling and the clock. State, settings,
 * clock and generator are reached through the fixture; a test sets what it needs and reads the
 * result back through accessors or stored keys. Draws take scripted values first and turn to the
 * seeded generator only when none are left.
 */
#include <algorithm>
#include <set>
#include <string>

#include "support/game_fixture.h"

#include "engine/log.h"
#include "engine/node.h"
#include "porting/Kivmanager.h"

namespace {

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, IntDrawIncludesBothEnds) {
  engine::LogCapture log;
  EXPECT_EQ(game().GetRandom(5, 5), 5);
  EXPECT_TRUE(log.lines().empty());  // one value is a range, not an empty one
  // Finding all 101 values from 0 to 100 shows that both ends can be drawn and that nothing
  // between them is left out.
  std::set<int> seen;
  for (int i = 0; i < 5000; ++i) {
    const int v = game().GetRandom(0, 100);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 100);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 101u);
}

TEST_F(GameManagerTest, FloatDrawIsHalfOpen) {
  float low = 1.5f;
  float high = 1.0f;
  for (int i = 0; i < 5000; ++i) {
    const float v = game().GetRandom(1.0f, 1.5f);
    ASSERT_GE(v, 1.0f);
    ASSERT_LT(v, 1.5f);
    low = std::min(low, v);
    high = std::max(high, v);
  }
  // ... and spans the whole range: 5000 draws come within a thousandth of either end.
  EXPECT_LT(low, 1.001f);
  EXPECT_GT(high, 1.499f);
}

TEST_F(GameManagerTest, ScriptedDrawsComeFirstAndLeaveTheGeneratorUntouched) {
  // A second generator with the fixture's seed. The last loop can match it draw for draw only if
  // the three scripted draws took nothing from the real one, although GetDrawCount includes them.
  CRandom reference(kSeed);
  ScriptInts({7, 200});
  ScriptFloats({0.25f});
  EXPECT_FLOAT_EQ(game().GetRandom(0.0f, 1.0f), 0.25f);
  EXPECT_EQ(game().GetRandom(0, 100), 7);
  EXPECT_EQ(game().GetRandom(0, 2), 200);  // scripted values are returned as given
  EXPECT_EQ(random().ScriptedIntsLeft(), 0u);
  EXPECT_EQ(random().GetDrawCount(), 3u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(game().GetRandom(0, 1000), reference.GetRandom(0, 1000));
}

TEST_F(GameManagerTest, EmptyRangeLogsAndGivesTheLowerBound) {
  engine::LogCapture log;
  EXPECT_EQ(game().GetRandom(3, 1), 3);
  EXPECT_FLOAT_EQ(game().GetRandom(2.0f, 1.0f), 2.0f);
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(GameManagerTest, ANewGameStateOpensEveryGateAndStartsThePlanAndCountersOfANewGame) {
  EXPECT_TRUE(game().GetCanTouch());
  EXPECT_TRUE(game().GetIconCanTouch());
  EXPECT_TRUE(game().CanOpenOption());
  EXPECT_TRUE(game().GetShopFocus());
  EXPECT_FALSE(game().GetIsGameMain());
  EXPECT_FALSE(game().GetSiireFlag());
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_30MIN);
  EXPECT_EQ(game().GetGakiCreateCount(), 1);
  EXPECT_EQ(game().GetTrashCreateCount(), 1);
  EXPECT_EQ(game().GetGakiNumNow(), 0);
  EXPECT_EQ(game().GetOffsetPositionX(), 0.0f);
  EXPECT_EQ(game().GetGakiCreateSide(), CREATE_SIDE_NONE);
}

TEST_F(GameManagerTest, CollectingCountsEntriesBelowTheLettersOnce) {
  struct Row {
    int id;
    int times;
    int count;
  };
  // The edge lies between 47 and 48: 47 collected twice still adds one, while 48 is marked as
  // collected and adds none.
  for (const Row& row : {Row{0, 1, 1}, Row{47, 2, 1}, Row{48, 1, 0}, Row{50, 1, 0}}) {
    GameManager::ResetInstance();
    for (int i = 0; i < row.times; ++i) game().OnCollection(row.id);
    EXPECT_TRUE(game().GetIsCollection(row.id)) << row.id;
    EXPECT_EQ(game().GetCollectionCount(), row.count) << row.id;
  }
}

TEST_F(GameManagerTest, VideoRushCountsTwentyArrivalsOutsideTheLimit) {
  Kivmanager* kiv = Kivmanager::getInstance();
  kiv->isVideoBonus = true;
  kiv->videoBonusCount = 0;
  // The count may go below zero. From -1 the twenty arrivals leave it unchanged and the last of
  // them ends the rush, so the twenty-first is the first to count and brings it to 0.
  game().AddGakiNumNow(-1);  // departures count during the rush
  EXPECT_EQ(game().GetGakiNumNow(), -1);
  for (int i = 0; i < 20; ++i) game().AddGakiNumNow(1);
  EXPECT_EQ(game().GetGakiNumNow(), -1);
  EXPECT_FALSE(kiv->isVideoBonus);
  EXPECT_EQ(kiv->videoBonusCount, 0);
  game().AddGakiNumNow(1);
  EXPECT_EQ(game().GetGakiNumNow(), 0);

  // A rush counts arrivals, not calls: twenty at once end it.
  kiv->isVideoBonus = true;
  game().AddGakiNumNow(20);
  EXPECT_EQ(game().GetGakiNumNow(), 0);
  EXPECT_FALSE(kiv->isVideoBonus);
}

// The push by the shop is what lets money and levels into a save, not their values: before it the
// key is missing, after it a pushed 0 is written.
TEST_F(GameManagerTest, ShopAndWebCopiesAreSavedOnceTheShopHasPushedEvenWithNoMoney) {
  game().DataSave();
  EXPECT_FALSE(engine().settings().data().count("money"));  // nothing pushed yet
  game().SaveShopData(0, 1, 2, 3);
  game().SaveTrashData(false, true, false, true, false);
  game().DataSave();
  const auto& data = engine().settings().data();
  EXPECT_EQ(data.at("money"), 0);
  EXPECT_EQ(data.at("okashiLV"), 1);
  EXPECT_EQ(data.at("omotyaLV"), 2);
  EXPECT_EQ(data.at("souziLV"), 3);
  const int webs[] = {0, 1, 0, 1, 0};
  for (int w = 0; w < 5; ++w) EXPECT_EQ(data.at("isSpiderTrash" + std::to_string(w + 1)), webs[w]);
}

TEST_F(GameManagerTest, SpriteRectIsCentredAndTruncatedInSinglePrecision) {
  struct Row {
    engine::Size content;
    engine::point position;
    float rateW, rateH;
    engine::Rect expected;
  };
  // In the last row 64 x 0.4 is 25.6 and gives width 25; half of it, cut to 12, is taken from x
  // 100 and leaves 88. Likewise 128 x 0.7 gives height 89, and 200 less 44 is 156.
  const Row rows[] = {
      {{101, 50}, {200, 300}, 1.0f, 1.0f, {150, 275, 101, 50}},
      {{100, 100}, {0, 0}, 0.7f, 0.7f, {-35, -35, 70, 70}},  // 100 x 0.7 is 70, not 69
      {{64, 128}, {100, 200}, 0.4f, 0.7f, {88, 156, 25, 89}},
  };
  for (const Row& row : rows) {
    engine::Node* node = engine::Node::create();
    node->retain();
    node->setContentSize(row.content);
    node->setPosition(row.position);
    node->setScale(2.0f);  // scale and anchor do not enter
    node->setAnchorPoint({0.0f, 1.0f});
    const engine::Rect r = GameManager::GetSpriteRect(node, row.rateW, row.rateH);
    EXPECT_EQ(r, row.expected) << r.origin.x << "," << r.origin.y << " " << r.size.width << "x"
                               << r.size.height;
    EXPECT_TRUE(r.containsPoint({r.getMaxX(), r.getMaxY()}));  // edges belong to it
    node->release();
  }
}

TEST_F(GameManagerTest, DepthRateIgnoresTheFlag) {
  struct Row {
    float y, base, rate;
  };
  // The rate falls by 1 for 200 units of y above the base and rises by 1 for 200 below it: 450
  // against 250 takes 3.9 to 2.9.
  for (const Row& row : {Row{250, 250, 3.9f}, Row{450, 250, 2.9f}, Row{50, 250, 4.9f}}) {
    EXPECT_FLOAT_EQ(GameManager::GetScaleZRate(row.y, true, row.base), row.rate);
    EXPECT_FLOAT_EQ(GameManager::GetScaleZRate(row.y, false, row.base), row.rate);
  }
}

TEST_F(GameManagerTest, ClockCountsWholeSecondsOfTheEngineClock) {
  // This is the last microsecond before the next second: the clock must cut the fraction off, not
  // round up to 1800000101.
  engine().clock().setMicros(1800000100LL * 1000000 + 999999);
  EXPECT_EQ(GameManager::GetRealTime(), 1800000100);
  game().SetStartTime();
  EXPECT_EQ(game().GetEndSecond(), 1800000100);  // no "saveTime" stored
  game().ResetSireTime();
  EXPECT_EQ(game().GetSiireTimer(), 0);
  engine().clock().advanceSeconds(42);
  EXPECT_EQ(game().GetSiireTimer(), 42);
  EXPECT_EQ(game().GetTime(), 42);
  EXPECT_EQ(game().GetEndSecond(), 1800000100);  // from the scene's start, not from now
}

}  // namespace
