/*
 * Follows the saved game from memory to the settings and back, and the stamp written when the game
 * goes to the background. DataSave writes the state in a fixed key order and flushes once;
 * DataLoad reads it back, cuts impossible values with a log line and works out how far a purchase
 * period has run. BackGroundSave and BackGroundLoad do similar sums for time spent away. The tests
 * store keys by hand, move the clock, make the call and read accessors, settings and the captured
 * log. SetStartTime must precede DataLoad where the time since the last save matters.
 */
#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/CShop.h"
#include "engine/log.h"
#include "engine/settings.h"
#include "kids/CGaki.h"
#include "support/case_name.h"
#include "support/game_layer_fixture.h"

namespace {

using SaveTest = GameTest;

engine::UserDefault& Store() {
  return *engine::UserDefault::getInstance();
}

// The key order of one full save, built here independently of the game's key tables.
std::vector<std::string> ExpectedSaveKeys(bool withShop) {
  // The list adds up to the sizes the test expects: 8 keys here, 48 for twelve kinds of kid, 8 for
  // four kinds of paper, 2 totals, 180 for sixty entries, 5 webs and 3 at the end make 254, and
  // the four shop keys make it 258.
  std::vector<std::string> keys = {"saveTime",     "isSiire",    "siireType",       "GetSiireTimer",
                                   "GetSiireTime", "gakiNumNow", "gakiCreateCount", "siireCount"};
  for (int k = 1; k <= 12; ++k) {
    for (const char* name : {"gakiTypeNumNow", "gakiShopNumNow", "gakiNowBad", "shopGakiNowBad"}) {
      keys.push_back(name + std::to_string(k));
    }
  }
  for (int t = 1; t <= 4; ++t) {
    keys.push_back("paperShopNumNow" + std::to_string(t));
    keys.push_back("paperTypeNumNow" + std::to_string(t));
  }
  keys.push_back("paperNumNow");
  keys.push_back("collectionCount");
  for (int id = 1; id <= 60; ++id) {
    for (const char* name : {"isCollection", "isNew", "isNewDead"}) {
      keys.push_back(name + std::to_string(id));
    }
  }
  for (int w = 1; w <= 5; ++w) keys.push_back("isSpiderTrash" + std::to_string(w));
  if (withShop) {
    for (const char* name : {"money", "okashiLV", "omotyaLV", "souziLV"}) keys.push_back(name);
  }
  for (const char* name : {"noCreateCount", "noGakiCreateCount", "save"}) keys.push_back(name);
  return keys;
}

void StoreInt(const char* key, int value) {
  Store().setIntegerForKey(key, value);
}

// The keys every save holds, so that a test's own keys are the only ones that stand out.
void StoreSave(int plan, bool withSaveTime = true) {
  // These values load without a log line, so a test can count the lines its own key causes.
  // Leaving out saveTime is itself a case that logs, which is why it can be switched off.
  StoreInt("save", 1);
  if (withSaveTime) StoreInt("saveTime", GameManager::GetRealTime());
  StoreInt("siireType", plan);
  StoreInt("gakiCreateCount", 1);
  StoreInt("siireCount", 1);
}

class SaveKeysTest : public GameTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SaveKeysTest, OneSaveWritesEveryKeyInOrderAndFlushesOnce) {
  const bool withShop = GetParam();
  if (withShop) game().SaveShopData(500, 2, 3, 1);
  game().DataSave();
  std::vector<std::string> written;
  for (const auto& change : engine().settings().writes()) written.push_back(change.first);
  EXPECT_EQ(written, ExpectedSaveKeys(withShop));
  EXPECT_EQ(written.size(), withShop ? 258u : 254u);
  EXPECT_EQ(engine().settings().flushCount(), 1);
  EXPECT_EQ(engine().settings().data().at("save"), 1);
  EXPECT_EQ(engine().settings().data().at("saveTime"), 1800000000);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutShopCopies, SaveKeysTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithShop" : "GameOnly"; });

TEST_F(SaveTest, SaveTimeIsTheStartOfTheWritingProcess) {
  // An hour passes before the save, yet the stored time is still the start, 1800000000, and not
  // the moment of writing.
  engine().clock().advanceSeconds(3600);
  game().DataSave();
  EXPECT_EQ(Store().getIntegerForKey("saveTime"), 1800000000);
}

TEST_F(SaveTest, FirstRunStartsFromDefaultsAndReadsNothing) {
  // No save key is stored, so the load must leave these three alone; 4 kids, plan 5 or the first
  // entry showing up afterwards would mean they had been read.
  StoreInt("gakiNumNow", 4);
  StoreInt("siireType", 5);
  Store().setBoolForKey("isCollection1", true);
  // What a game left in memory is reset all the same.
  game().OnCollection(3);
  game().OnIsNew(59);
  game().OnIsNewDead(30);
  game().AddSiireCount(6);
  game().OffIsNotice();
  game().OnSiireFlag();
  game().ResetSireTime();
  game().AddGakiNumNow(3);
  game().AddGakiCreateCount(5);
  game().AddTrashCreateCount(2);
  game().AddPaperNumNow(2);
  game().AddGakiTypeNumNow(11, 2);
  game().AddGakiShopNumNow(11, 1);
  game().AddGakiNowBad(0, 1);
  game().AddShopGakiNowBad(0, 1);
  game().AddPaperTypeNumNow(3, 2);
  game().AddPaperShopNumNow(3, 1);
  game().AddNoCreateCount();
  game().AddNoGakiCreateCount();
  game().DataLoad();
  EXPECT_EQ(game().GetSiireType(), GameManager::SIIRE_30MIN);
  EXPECT_EQ(game().GetGakiNumNow(), 0);
  EXPECT_EQ(game().GetPaperNumNow(), 0);
  EXPECT_EQ(game().GetSiireCount(), 1);
  EXPECT_EQ(game().GetGakiCreateCount(), 1);
  EXPECT_EQ(game().GetTrashCreateCount(), 1);
  EXPECT_EQ(game().GetCollectionCount(), 0);
  EXPECT_FALSE(game().GetIsCollection(0));
  EXPECT_FALSE(game().GetIsCollection(3));
  EXPECT_FALSE(game().GetIsNew(59));
  EXPECT_FALSE(game().GetIsNewDead(30));
  EXPECT_FALSE(game().GetSiireFlag());
  EXPECT_EQ(game().GetSiireStartTime(), 0);
  EXPECT_EQ(game().GetEndCreateSecond(), 0);
  EXPECT_EQ(game().GetNoCreateCount(), 0);
  EXPECT_EQ(game().GetNoGakiCreateCount(), 0);
  EXPECT_TRUE(game().GetIsNotice());
  for (int k : {0, 11}) {
    EXPECT_EQ(game().GetGakiTypeNumNow(k) + game().GetGakiShopNumNow(k) + game().GetGakiNowBad(k) +
                  game().GetShopGakiNowBad(k),
              0)
        << k;
  }
  EXPECT_EQ(game().GetPaperTypeNumNow(3) + game().GetPaperShopNumNow(3), 0);
}

TEST_F(SaveTest, LoadWorksOutThePurchaseState) {
  struct Row {
    const char* what;
    bool running;
    int plan;
    int startedAgo;  // seconds; -1: no period ever ran ("GetSiireTime" 0)
    bool flag;
    int endCreate;
    int bad;
  };
  const int now = 1800000000;
  // Plan 1 lasts 900 seconds and plan 2 lasts 1800. A plan 1 period started 1000 seconds ago has
  // 900 to catch up and 100 over, and its flag is cleared. At exactly 1800 of 1800 a period still
  // runs. With nothing running there is no catch-up, only the time past the plan's length: 2000
  // less 1800 is 200, and a start of 0 gives the whole clock less 1800.
  const Row rows[] = {
      {"idle", false, 2, 2000, false, 0, 200},
      {"ran out while closed", true, 1, 1000, false, 900, 100},
      {"still running", true, 2, 600, true, 600, 0},
      {"at the plan's length", true, 2, 1800, true, 1800, 0},
      {"never ran", false, 2, -1, false, 0, now - 1800},
  };
  for (const Row& row : rows) {
    GameManager::ResetInstance();
    StoreSave(row.plan);
    Store().setBoolForKey("isSiire", row.running);
    StoreInt("GetSiireTime", row.startedAgo < 0 ? 0 : now - row.startedAgo);
    game().DataLoad();
    EXPECT_EQ(game().GetSiireFlag(), row.flag) << row.what;
    EXPECT_EQ(game().GetEndCreateSecond(), row.endCreate) << row.what;
    EXPECT_EQ(game().GetBadTime(), row.bad) << row.what;
  }
}

TEST_F(SaveTest, NoLiveKidsClearsEveryPerKindCounter) {
  for (const int live : {0, -3}) {
    GameManager::ResetInstance();
    StoreSave(2);
    StoreInt("gakiNumNow", live);
    // Stored keys count kinds from 1 while the accessors count from 0, so key 3 is read back as
    // kind 2.
    StoreInt("gakiTypeNumNow3", 4);
    StoreInt("gakiShopNumNow3", 2);
    StoreInt("gakiNowBad3", 1);
    StoreInt("shopGakiNowBad3", 1);
    game().DataLoad();
    EXPECT_EQ(game().GetGakiNumNow(), 0);
    EXPECT_EQ(game().GetGakiTypeNumNow(2), 0);
    EXPECT_EQ(game().GetGakiShopNumNow(2), 0);
    EXPECT_EQ(game().GetGakiNowBad(2), 0);
    EXPECT_EQ(game().GetShopGakiNowBad(2), 0);
  }
}

struct LiveCountRow {
  const char* name;
  int stored;                              // "gakiNumNow"
  std::vector<std::pair<int, int>> kinds;  // kind, "gakiTypeNumNow" of that kind
  int live;
};

// GoogleTest finds this function by its name and argument type and prints the row's name on a
// failure instead of its raw bytes.
void PrintTo(const LiveCountRow& row, std::ostream* os) {
  *os << row.name;
}

class LiveCountTest : public GameTest, public ::testing::WithParamInterface<LiveCountRow> {};

// A positive stored count only tells the load that kids exist; the number itself is the sum of the
// kinds. In the first row 3 is stored, kinds 0 and 7 hold 2 and 5, and 7 comes out. This
// correction is silent, unlike that of a stored count as far out as the 5000 in CutBackTest.
TEST_P(LiveCountTest, APositiveStoredCountLoadsAsTheKidsLoaded) {
  const LiveCountRow& row = GetParam();
  StoreSave(2);
  StoreInt("gakiNumNow", row.stored);
  for (const auto& [kind, count] : row.kinds) {
    StoreInt(("gakiTypeNumNow" + std::to_string(kind + 1)).c_str(), count);
  }
  engine::LogCapture log;
  game().DataLoad();
  EXPECT_EQ(game().GetGakiNumNow(), row.live);
  EXPECT_TRUE(log.lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LiveCountTest,
    ::testing::Values(
        // An earlier version's save, with kids of a video rush left out of its count.
        LiveCountRow{"BelowTheKidsPresent", 3, {{0, 2}, {7, 5}}, 7},
        LiveCountRow{"FullShopAndARush", 50, {{0, 30}, {5, 20}, {11, 20}}, 70},
        LiveCountRow{"AboveTheKidsPresent", 20, {{4, 4}}, 4},
        LiveCountRow{"NoKidsBehindIt", 5, {}, 0},
        LiveCountRow{"EveryKindAtItsBound",
                     1,
                     {{0, 100},
                      {1, 100},
                      {2, 100},
                      {3, 100},
                      {4, 100},
                      {5, 100},
                      {6, 100},
                      {7, 100},
                      {8, 100},
                      {9, 100},
                      {10, 100},
                      {11, 100}},
                     1200}),
    [](const ::testing::TestParamInfo<LiveCountRow>& info) {
      return std::string(info.param.name);
    });

// Everything DataLoad restores, read back through the accessors.
std::vector<int> LoadedState(GameManager& g) {
  // The order matters to the round-trip test, which replaces entry 7, GetEndCreateSecond, by
  // position; a value put in before it would move that index.
  std::vector<int> s = {g.GetGakiNumNow(),      g.GetGakiCreateCount(), g.GetSiireCount(),
                        g.GetPaperNumNow(),     g.GetSiireFlag(),       g.GetSiireType(),
                        g.GetSiireTimer(),      g.GetEndCreateSecond(), g.GetBadTime(),
                        g.GetCollectionCount(), g.GetNoCreateCount(),   g.GetNoGakiCreateCount(),
                        g.GetIsNotice()};
  for (int k = 0; k < 12; ++k) {
    s.insert(s.end(), {g.GetGakiTypeNumNow(k), g.GetGakiShopNumNow(k), g.GetGakiNowBad(k),
                       g.GetShopGakiNowBad(k)});
  }
  for (int t = 0; t < 4; ++t) s.insert(s.end(), {g.GetPaperShopNumNow(t), g.GetPaperTypeNumNow(t)});
  for (int id = 0; id < 60; ++id)
    s.insert(s.end(), {g.GetIsCollection(id), g.GetIsNew(id), g.GetIsNewDead(id)});
  return s;
}

TEST_F(SaveTest, SaveResetLoadRestoresTheGameState) {
  engine::LogCapture log;
  game().SetSiireType(GameManager::SIIRE_1HOUR);
  game().OnSiireFlag();
  game().ResetSireTime();
  engine().clock().advanceSeconds(700);
  // The total of 5 has to equal the kinds added below, 3 of kind 0 and 2 of kind 11, because the
  // load rebuilds it from them; another total would not survive the round trip.
  game().AddGakiNumNow(5);
  game().AddGakiCreateCount(40);
  game().AddSiireCount(1);
  game().AddGakiTypeNumNow(0, 3);
  game().AddGakiShopNumNow(0, 2);
  game().AddGakiNowBad(0, 2);
  game().AddShopGakiNowBad(0, 1);
  game().AddGakiTypeNumNow(11, 2);
  game().AddPaperNumNow(5);
  game().AddPaperTypeNumNow(1, 3);
  game().AddPaperShopNumNow(1, 1);
  game().AddPaperTypeNumNow(3, 2);  // the last kind
  game().AddPaperShopNumNow(3, 2);
  game().OnCollection(4);
  game().OnCollection(40);
  game().OnCollection(55);
  game().OnIsNew(4);
  game().OnIsNewDead(40);
  game().AddNoCreateCount();
  game().AddNoGakiCreateCount();
  // This flag is not among the keys DataSave writes, so the test stores it by hand next to the
  // call that clears it in memory.
  Store().setBoolForKey("isNotice", false);
  game().OffIsNotice();
  const std::vector<int> before = LoadedState(game());

  game().DataSave();
  GameManager::ResetInstance();
  game().SetStartTime();
  game().DataLoad();
  // DataLoad puts the seconds since the period started into the catch-up.
  std::vector<int> expected = before;
  // Before the save nothing was waiting to be caught up. At the load the period started 700
  // seconds ago and has not filled its hour, so entry 7 becomes 700 while the rest stays equal.
  expected[7] = 700;
  EXPECT_EQ(LoadedState(game()), expected);
  EXPECT_TRUE(log.lines().empty());
}

// One stored key, the value put there, the accessor that shows it after the load, and the value
// expected. Both the cut-back and the valid-value tests use it; read is a plain function pointer,
// so the lambdas in the rows cannot capture.
struct CutRow {
  const char* key;
  int stored;
  int (*read)(GameManager&);
  int loaded;
};

void PrintTo(const CutRow& row, std::ostream* os) {
  *os << row.key << "=" << row.stored;
}
// Key and value are both needed in the name: siireType appears in two rows, and GoogleTest demands
// a unique name for each case.
const auto kRowName = [](const auto& info) {
  return CaseName(info.param.key) + "_" + CaseName(std::to_string(info.param.stored));
};

class CutBackTest : public GameTest, public ::testing::WithParamInterface<CutRow> {};

TEST_P(CutBackTest, StoredValuesNoGameCouldWriteAreCutBackWithOneLogLine) {
  const CutRow& row = GetParam();
  StoreSave(3);
  // These give the rows something to exceed: 2 kids of the first kind bound those of them in the
  // shop, so 3 is cut to 2, and 1 paper of the second kind cuts 5 in the shop to 1. The row's own
  // key is stored after them, so it wins where it is the same key.
  StoreInt("gakiNumNow", 5);
  StoreInt("gakiTypeNumNow1", 2);
  StoreInt("paperTypeNumNow2", 1);
  StoreInt(row.key, row.stored);
  engine::LogCapture log;
  game().DataLoad();
  EXPECT_EQ(row.read(game()), row.loaded) << row.key << "=" << row.stored;
  ASSERT_EQ(log.lines().size(), 1u) << row.key;
  // Drops the number at the end of a key, so gakiTypeNumNow1 becomes gakiTypeNumNow; the log line
  // has to name the family but need not name the single key.
  const std::string family(row.key, std::strcspn(row.key, "0123456789"));
  EXPECT_NE(log.lines()[0].find(family), std::string::npos) << log.lines()[0];
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CutBackTest,
    ::testing::Values(
        CutRow{"siireType", 0, [](GameManager& g) { return int(g.GetSiireType()); }, 2},
        CutRow{"siireType", 9, [](GameManager& g) { return int(g.GetSiireType()); }, 2},
        CutRow{"gakiCreateCount", -5, [](GameManager& g) { return g.GetGakiCreateCount(); }, 1},
        CutRow{"siireCount", -2000000000, [](GameManager& g) { return g.GetSiireCount(); }, 1},
        // Read as the kids loaded behind it: the two of the first kind.
        CutRow{"gakiNumNow", 5000, [](GameManager& g) { return g.GetGakiNumNow(); }, 2},
        CutRow{"gakiTypeNumNow1", 2000000000, [](GameManager& g) { return g.GetGakiTypeNumNow(0); },
               100},
        CutRow{"gakiShopNumNow1", 3, [](GameManager& g) { return g.GetGakiShopNumNow(0); }, 2},
        CutRow{"gakiNowBad1", -1, [](GameManager& g) { return g.GetGakiNowBad(0); }, 0},
        CutRow{"paperNumNow", 1000, [](GameManager& g) { return g.GetPaperNumNow(); }, 10},
        CutRow{"paperShopNumNow2", 5, [](GameManager& g) { return g.GetPaperShopNumNow(1); }, 1},
        CutRow{"collectionCount", 70, [](GameManager& g) { return g.GetCollectionCount(); }, 48},
        CutRow{"noGakiCreateCount", -7, [](GameManager& g) { return g.GetNoGakiCreateCount(); },
               0}),
    kRowName);

class ValidValueTest : public GameTest, public ::testing::WithParamInterface<CutRow> {};

TEST_P(ValidValueTest, ExtremesAGameCanWriteLoadUnchangedAndSilently) {
  const CutRow& row = GetParam();
  StoreSave(3);
  // Without a positive live count the load would clear the per-kind counters, and the row for
  // gakiTypeNumNow12 would read 0 instead of 100.
  StoreInt("gakiNumNow", 5);
  StoreInt(row.key, row.stored);
  engine::LogCapture log;
  game().DataLoad();
  EXPECT_EQ(row.read(game()), row.loaded) << row.key << "=" << row.stored;
  EXPECT_TRUE(log.lines().empty()) << row.key;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ValidValueTest,
    ::testing::Values(
        // A rush that falls due while the shop is full steps every frame of the period.
        CutRow{"gakiCreateCount", 108000, [](GameManager& g) { return g.GetGakiCreateCount(); },
               108000},
        CutRow{"gakiTypeNumNow12", 100, [](GameManager& g) { return g.GetGakiTypeNumNow(11); },
               100},
        CutRow{"siireCount", 70, [](GameManager& g) { return g.GetSiireCount(); }, 70},
        CutRow{"paperNumNow", 10, [](GameManager& g) { return g.GetPaperNumNow(); }, 10},
        CutRow{"collectionCount", 48, [](GameManager& g) { return g.GetCollectionCount(); }, 48}),
    kRowName);

struct SaveTimeRow {
  const char* what;
  bool stored;
  int ago;  // seconds before now
  int endSecond;
  bool logged;
};

class SaveTimeTest : public GameTest, public ::testing::WithParamInterface<SaveTimeRow> {};

TEST_P(SaveTimeTest, SaveTimeOutsideThePlayableEraReadsAsNow) {
  const SaveTimeRow& row = GetParam();
  const int now = GameManager::GetRealTime();
  StoreSave(2, false);
  if (row.stored) StoreInt("saveTime", now - row.ago);
  // The start time has to be set first, because GetEndSecond is the start less the saved time:
  // 3600 for a save an hour old, and 0 when the saved time is replaced by now.
  game().SetStartTime();
  engine::LogCapture log;
  game().DataLoad();
  EXPECT_EQ(game().GetEndSecond(), row.endSecond) << row.what;
  EXPECT_EQ(log.contains("saveTime"), row.logged) << row.what;
  EXPECT_EQ(log.lines().size(), row.logged ? 1u : 0u) << row.what;
}

// This is 411465600 seconds. Stored that long ago, the save lies exactly on the floor and is
// accepted; one second more puts it below, and it reads as now.
constexpr int kFromTheFloor = 1800000000 - 1388534400;  // the fixture's clock minus 2014-01-01

INSTANTIATE_TEST_SUITE_P(
    Rows, SaveTimeTest,
    ::testing::Values(SaveTimeRow{"an hour ago", true, 3600, 3600, false},
                      SaveTimeRow{"at the floor", true, kFromTheFloor, kFromTheFloor, false},
                      SaveTimeRow{"missing", false, 0, 0, true},
                      SaveTimeRow{"before the floor", true, kFromTheFloor + 1, 0, true},
                      SaveTimeRow{"epoch", true, 1800000000, 0, true},
                      SaveTimeRow{"after now", true, -100, 0, true}),
    [](const auto& info) { return CaseName(info.param.what); });

TEST_F(SaveTest, BackgroundSaveStoresTheMomentAndThePurchaseFlag) {
  game().OnSiireFlag();
  engine().clock().advanceSeconds(10);
  game().BackGroundSave();
  EXPECT_EQ(engine().settings().flushCount(), 1);
  EXPECT_EQ(engine().settings().data().at("inBackGroundTime"), 1800000010);
  EXPECT_EQ(engine().settings().data().at("isSiire"), 1);
}

struct ReturnRow {
  int plan;
  int runBefore, away;  // seconds
  int endCreate, bad;
};

class ReturnTest : public GameTest, public ::testing::WithParamInterface<ReturnRow> {};

TEST_P(ReturnTest, ReturnCatchesUpTheTimeAwayOrThePlansLength) {
  const ReturnRow& row = GetParam();
  game().SetSiireType(static_cast<GameManager::SIIRE_TYPE>(row.plan));
  game().OnSiireFlag();
  game().ResetSireTime();
  engine().clock().advanceSeconds(row.runBefore);
  game().BackGroundSave();
  engine().clock().advanceSeconds(row.away);
  engine::LogCapture log;
  game().BackGroundLoad();
  EXPECT_EQ(game().GetEndCreateSecond(), row.endCreate);
  EXPECT_EQ(game().GetBadTime(), row.bad);
  EXPECT_TRUE(game().GetSiireFlag());  // the kid manager ends the period on its next step
  // Nothing is registered here, so the managers' catch-up is skipped, with a log line.
  EXPECT_TRUE(log.contains("no catch-up"));
}

// Plan 1 lasts 900 seconds. After 600 of them, 600 more away make 1200, so the period ran out: the
// catch-up is the whole plan, 900, and 300 lie past it. With 300 away the sum is exactly 900, the
// period still runs and only the 300 away are caught up; at 301 it is over by 1.
INSTANTIATE_TEST_SUITE_P(StillRunningOrRanOutWhileAway, ReturnTest,
                         ::testing::Values(ReturnRow{2, 600, 300, 300, 0},
                                           ReturnRow{1, 600, 600, 900, 300},
                                           // at the plan's length the period still runs
                                           ReturnRow{1, 600, 300, 300, 0},
                                           ReturnRow{1, 600, 301, 900, 1}),
                         [](const auto& info) {
                           const ReturnRow& r = info.param;
                           return "Plan" + std::to_string(r.plan) + "Ran" +
                                  std::to_string(r.runBefore) + "Away" + std::to_string(r.away);
                         });

struct LeftAtRow {
  const char* what;
  int leftAt;  // stored "inBackGroundTime"
  int endCreate;
  bool logged;
};

void PrintTo(const LeftAtRow& row, std::ostream* os) {
  *os << row.what;
}

class LeftAtTest : public GameTest, public ::testing::WithParamInterface<LeftAtRow> {};

TEST_P(LeftAtTest, AStoredBackgroundTimeNoGameCouldWriteMeansNoTimeAway) {
  const LeftAtRow& row = GetParam();
  // Eight hours leave the 600 seconds of this test well inside the period, so the catch-up is the
  // time away and is not cut to the plan's length. That time comes from the stored stamp alone:
  // the row at the floor gives 411466200.
  game().SetSiireType(GameManager::SIIRE_8HOUR);
  game().OnSiireFlag();
  game().ResetSireTime();
  game().BackGroundSave();
  engine().clock().advanceSeconds(600);
  StoreInt("inBackGroundTime", row.leftAt);
  engine::LogCapture log;
  game().BackGroundLoad();
  EXPECT_EQ(game().GetEndCreateSecond(), row.endCreate) << row.what;
  EXPECT_EQ(game().GetBadTime(), 0) << row.what;
  EXPECT_EQ(log.contains("inBackGroundTime"), row.logged) << row.what;
  EXPECT_EQ(log.lines().size(), row.logged ? 2u : 1u) << row.what;  // and "no catch-up"
}

// The accepted range includes both ends, 1388534400 and the present 1800000600; the rows one
// second outside either end are logged and count as no time away.
INSTANTIATE_TEST_SUITE_P(Rows, LeftAtTest,
                         ::testing::Values(LeftAtRow{"left 600 s ago", 1800000000, 600, false},
                                           LeftAtRow{"at the floor", 1388534400,
                                                     1800000600 - 1388534400, false},
                                           LeftAtRow{"just now", 1800000600, 0, false},
                                           LeftAtRow{"before the floor", 1388534399, 0, true},
                                           LeftAtRow{"lowest int", -2147483647 - 1, 0, true},
                                           LeftAtRow{"after now", 1800000601, 0, true}),
                         [](const auto& info) { return CaseName(info.param.what); });

// The return from the background with the real managers of the shop floor, told apart by
// which scripted draws each of them gets.
class CatchUpTest : public GameLayerTest {
 protected:
  CatchUpTest() {
    game().SetStartTime();
    game().DataLoad();  // a first run: nothing to catch up at construction
    shop = std::make_unique<CShop>(layer);
    // The layer is registered last, after the state is loaded and the shop is built. From here on
    // BackGroundLoad has managers to run, where the tests without them see the "no catch-up" line.
    game().SaveGameMainPtr(layer);
  }

  // Items 0 to 2 of a shelf: they share one place and rise in global z.
  std::vector<engine::Node*> FirstItems(engine::point place, float firstZ) const {
    std::vector<engine::Node*> items;
    for (engine::Node* child : layer->getChildren()) {
      const float z = child->getGlobalZOrder();
      // For a shelf starting at 2.0 this takes z from just above 1.95 to just below 2.25, which
      // leaves room for floating-point error and keeps out children drawn higher at the same
      // place.
      if (child->getPosition() == place && z > firstZ - 0.05f && z < firstZ + 0.25f)
        items.push_back(child);
    }
    return items;
  }

  std::unique_ptr<CShop> shop;
};

TEST_F(CatchUpTest, ReturnRunsTrashThenStockThenKidsThenToysThenSweets) {
  constexpr int kAwaySeconds = 900;  // 15 trash minutes, two toys draws, no sweets draw
  game().SetSiireType(GameManager::SIIRE_30MIN);
  game().OnSiireFlag();
  game().ResetSireTime();
  // With the 900 seconds away this makes 960 of the plan's 1800, so the period is still running at
  // the return and the time away is caught up in full.
  engine().clock().advanceSeconds(60);
  shop->Draw();              // the shelves fill for the new period
  game().AddGakiNumNow(49);  // room for exactly one more kid
  game().BackGroundSave();
  engine().clock().advanceSeconds(kAwaySeconds);

  // Trash: a web at place 1, then place 1 is taken every minute after.
  for (int minute = 0; minute < 15; ++minute) ScriptInts({0, 0, 1});
  // Kids: the first kid draw puts it in the shop. Toys: two hits on entry 0. A kid drawing
  // after the toys would stand on the street; sweets drawing first would collect entry 1.
  ScriptInts({60});
  // More zeros than the return uses. If the script ran dry, the seeded generator would answer and
  // the result would no longer tell the order of the managers, so the test checks that some are
  // left over.
  for (int i = 0; i < 40; ++i) random().PushInt(0);
  const int misses = game().GetNoCreateCount();
  game().BackGroundLoad();

  ASSERT_EQ(game().GetEndCreateSecond(), kAwaySeconds);
  EXPECT_GT(random().ScriptedIntsLeft(), 0u);  // every draw was a scripted one
  random().ClearScript();
  // Brings the shop's own copy of the webs into the settings. Keys count from 1, so place 1 is
  // isSpiderTrash2 and its neighbours must stay 0.
  shop->DataSave();
  EXPECT_EQ(engine().settings().data().at("isSpiderTrash1"), 0);
  EXPECT_EQ(engine().settings().data().at("isSpiderTrash2"), 1);
  EXPECT_EQ(engine().settings().data().at("isSpiderTrash3"), 0);
  EXPECT_EQ(game().GetGakiTypeNumNow(CGaki::HANATARE), 1);
  EXPECT_EQ(game().GetGakiShopNumNow(CGaki::HANATARE), 1);
  EXPECT_TRUE(game().GetIsCollection(0));
  EXPECT_FALSE(game().GetIsCollection(1));
  EXPECT_EQ(game().GetNoCreateCount(), misses + 1);
  EXPECT_EQ(game().GetSiireCount(), 3);
  // 960 s into a 1800 s plan at level 1: the first of each shelf's three items has sold.
  for (const auto& [place, firstZ] :
       {std::pair{engine::point(72, 461), 2.0f}, std::pair{engine::point(533, 381), 2.3f}}) {
    const std::vector<engine::Node*> items = FirstItems(place, firstZ);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_FALSE(items[0]->isVisible());
    EXPECT_TRUE(items[1]->isVisible());
    EXPECT_TRUE(items[2]->isVisible());
  }
}

TEST_F(SaveTest, ReturnWithoutAPeriodRunningDoesNothing) {
  StoreSave(1);
  Store().setBoolForKey("isSiire", true);
  StoreInt("GetSiireTime", 1800000000 - 1000);  // ran out 100 s ago
  game().DataLoad();
  game().BackGroundSave();
  engine().clock().advanceSeconds(500);
  engine::LogCapture log;
  game().BackGroundLoad();
  // The 500 seconds away add nothing: both values are still those the load worked out. Not even
  // the "no catch-up" line is logged, so BackGroundLoad never got as far as the managers.
  EXPECT_EQ(game().GetEndCreateSecond(), 900);
  EXPECT_EQ(game().GetBadTime(), 100);
  EXPECT_TRUE(log.lines().empty());
}

}  // namespace
