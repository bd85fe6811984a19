#include "kids/CGakiManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/CRandom.h"
#include "kid_fixture.h"
#include "kids/CCoin.h"

namespace {

class GakiManagerTest : public KidTest {
 protected:
  void SetToys(int level) {
    while (shop->GetOmotyaLV() < level) shop->OmotyaLvup();
  }
  void SetCleaning(int level) {
    while (shop->GetSouziLV() < level) shop->SouziLvup();
  }
  // Loads a save whose purchase period of this plan started that many seconds ago.
  void LoadSave(bool running, GameManager::SIIRE_TYPE plan, int secondsAgo) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey("save", 1);
    store->setBoolForKey("isSiire", running);
    store->setIntegerForKey("siireType", plan);
    store->setIntegerForKey("gakiCreateCount", 1);
    store->setIntegerForKey("GetSiireTime", GameManager::GetRealTime() - secondsAgo);
    game().DataLoad();
  }
  // One arrival step due: 16 s into a period of plan 2 live, or the catch-up to second 1.
  void OneStepDue(bool catchUp) {
    if (catchUp) {
      LoadSave(true, GameManager::SIIRE_30MIN, 1);
    } else {
      StartPurchase(GameManager::SIIRE_30MIN, 16);
    }
  }
  void TakeTheStep(bool catchUp) {
    if (catchUp) {
      manager->GakiWaitCreate(layer, 0.0f);
    } else {
      manager->EntryGaki(shop.get(), layer);
    }
  }
};

// --- restore ----------------------------------------------------------------------

struct RestoreCase {
  const char* name;
  bool purchaseRuns;
  float wait;  // of the kids restored good
};

class RestoreTest : public GakiManagerTest, public ::testing::WithParamInterface<RestoreCase> {};

// The last period ran out 120 s ago; a new one may have started since.
TEST_P(RestoreTest, RestoresKidsFromTheCounters) {
  LoadSave(false, GameManager::SIIRE_30MIN, 1800 + 120);
  ASSERT_EQ(game().GetBadTime(), 120);
  if (GetParam().purchaseRuns) game().OnSiireFlag();
  game().AddGakiNumNow(5);
  game().AddGakiTypeNumNow(CGaki::HANATARE, 5);
  game().AddGakiShopNumNow(CGaki::HANATARE, 3);
  game().AddGakiNowBad(CGaki::HANATARE, 2);
  game().AddShopGakiNowBad(CGaki::HANATARE, 1);

  Rebuild();

  const auto& kids = manager->GetGakis();
  ASSERT_EQ(kids.size(), 5u);
  const std::array<bool, 5> inShop = {true, true, true, false, false};
  const std::array<bool, 5> bad = {true, false, false, true, false};
  for (size_t i = 0; i < kids.size(); ++i) {
    EXPECT_EQ(kids[i]->GetInShop(), inShop[i]) << i;
    EXPECT_EQ(kids[i]->GetIsBad(), bad[i]) << i;
    EXPECT_EQ(kids[i]->GetState(), STATE_STAY) << i;
    EXPECT_EQ(kids[i]->GetWaitTime(), bad[i] ? CGaki::kBadWaitMarker : GetParam().wait) << i;
  }
  EXPECT_EQ(game().GetGakiNumNow(), 5);
  EXPECT_EQ(game().GetGakiNowBad(CGaki::HANATARE), 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, RestoreTest,
                         ::testing::Values(RestoreCase{"DuringAPurchase", true, 0.0f},
                                           RestoreCase{"AfterAPurchase", false, 120.0f}),
                         [](const ::testing::TestParamInfo<RestoreCase>& info) {
                           return info.param.name;
                         });

TEST_F(GakiManagerTest, LiveCountZeroRestoresNothing) {
  // The live count is left at 0 while the kind's own count says 4. The live count decides, so
  // nothing is restored.
  game().AddGakiTypeNumNow(CGaki::HANATARE, 4);
  Rebuild();
  EXPECT_TRUE(manager->GetGakis().empty());
}

// --- when an arrival is due --------------------------------------------------------

struct DueCase {
  // The step is the create count at the moment of the call, and the timer is the number of seconds
  // since the purchase started.
  GameManager::SIIRE_TYPE plan;
  int step;
  int timer;
  bool due;
};

class ArrivalDueTest : public GakiManagerTest, public ::testing::WithParamInterface<DueCase> {};

TEST_P(ArrivalDueTest, ComparesTimerWithPlanSteps) {
  const DueCase& c = GetParam();
  StartPurchase(c.plan, c.timer);
  // A new purchase starts with a count of 1, so adding step - 1 brings it to the step under test.
  game().AddGakiCreateCount(c.step - 1);

  manager->EntryGaki(shop.get(), layer);

  // A due step makes one kid and moves the count on by one; a step not yet due changes neither.
  // The timer has to be past the due second: step 1 of the 30-minute plan falls at 15, so 15 is
  // too early and 16 is due.
  EXPECT_EQ(game().GetGakiCreateCount(), c.step + (c.due ? 1 : 0));
  EXPECT_EQ(manager->GetGakis().size(), c.due ? 1u : 0u);
}

// The due second is rate x 15 x step in single precision. There 0.9 x 15, 1.3 x 15 and
// 1.15 x 15 round to 13.5, 19.5 and 17.25, so the rows below fall due at whole seconds,
// while the float rates taken to double (0.89999998 and so on) fall a hair short of them.
// Rate x (15 x step) rounds 1.3 x 90 to 116.99999 instead of 117. At step 10 the due
// seconds 135, 150, 165, 172.5 and 195 lie a second or more from those of a rate one
// hundredth off.
INSTANTIATE_TEST_SUITE_P(Plans, ArrivalDueTest,
                         ::testing::Values(DueCase{GameManager::SIIRE_30MIN, 1, 15, false},
                                           DueCase{GameManager::SIIRE_30MIN, 1, 16, true},
                                           DueCase{GameManager::SIIRE_30MIN, 2, 30, false},
                                           DueCase{GameManager::SIIRE_30MIN, 2, 31, true},
                                           DueCase{GameManager::SIIRE_15MIN, 1, 13, false},
                                           DueCase{GameManager::SIIRE_15MIN, 1, 14, true},
                                           DueCase{GameManager::SIIRE_15MIN, 2, 27, false},
                                           DueCase{GameManager::SIIRE_15MIN, 2, 28, true},
                                           DueCase{GameManager::SIIRE_1HOUR, 3, 49, false},
                                           DueCase{GameManager::SIIRE_1HOUR, 3, 50, true},
                                           DueCase{GameManager::SIIRE_4HOUR, 1, 17, false},
                                           DueCase{GameManager::SIIRE_4HOUR, 1, 18, true},
                                           DueCase{GameManager::SIIRE_4HOUR, 4, 69, false},
                                           DueCase{GameManager::SIIRE_4HOUR, 4, 70, true},
                                           DueCase{GameManager::SIIRE_8HOUR, 1, 19, false},
                                           DueCase{GameManager::SIIRE_8HOUR, 1, 20, true},
                                           DueCase{GameManager::SIIRE_8HOUR, 2, 39, false},
                                           DueCase{GameManager::SIIRE_8HOUR, 2, 40, true},
                                           DueCase{GameManager::SIIRE_8HOUR, 6, 117, false},
                                           DueCase{GameManager::SIIRE_8HOUR, 6, 118, true},
                                           DueCase{GameManager::SIIRE_15MIN, 10, 135, false},
                                           DueCase{GameManager::SIIRE_15MIN, 10, 136, true},
                                           DueCase{GameManager::SIIRE_30MIN, 10, 150, false},
                                           DueCase{GameManager::SIIRE_30MIN, 10, 151, true},
                                           DueCase{GameManager::SIIRE_1HOUR, 10, 165, false},
                                           DueCase{GameManager::SIIRE_1HOUR, 10, 166, true},
                                           DueCase{GameManager::SIIRE_4HOUR, 10, 172, false},
                                           DueCase{GameManager::SIIRE_4HOUR, 10, 173, true},
                                           DueCase{GameManager::SIIRE_8HOUR, 10, 195, false},
                                           DueCase{GameManager::SIIRE_8HOUR, 10, 196, true}),
                         [](const ::testing::TestParamInfo<DueCase>& info) {
                           const DueCase& c = info.param;
                           return "Plan" + std::to_string(c.plan) + "Step" +
                                  std::to_string(c.step) + "At" + std::to_string(c.timer);
                         });

struct CapCase {
  const char* name;
  bool catchUp;
  int counted;
  size_t kids;
};

class CapTest : public GakiManagerTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapTest, FiftyCountedStopTheKidsButNotTheSteps) {
  const CapCase& c = GetParam();
  OneStepDue(c.catchUp);
  game().AddGakiNumNow(c.counted);

  TakeTheStep(c.catchUp);

  EXPECT_EQ(manager->GetGakis().size(), c.kids);
  EXPECT_EQ(game().GetGakiCreateCount(), 2);
}

INSTANTIATE_TEST_SUITE_P(Counted, CapTest,
                         ::testing::Values(CapCase{"ArrivalAtFortyNine", false, 49, 1},
                                           CapCase{"ArrivalAtFifty", false, 50, 0},
                                           CapCase{"CatchUpAtFortyNine", true, 49, 1},
                                           CapCase{"CatchUpAtFifty", true, 50, 0}),
                         [](const ::testing::TestParamInfo<CapCase>& info) {
                           return info.param.name;
                         });

TEST_F(GakiManagerTest, VideoBonusArrivesEveryFrameUncounted) {
  // At timer 0 no ordinary step is due, so the kids below come from the bonus alone.
  StartPurchase(GameManager::SIIRE_30MIN, 0);
  Kivmanager::getInstance()->isVideoBonus = true;

  RunManager(21);

  // One frame more than the number of kids is run, to show that the bonus stops at 20 and clears
  // its flag.
  ASSERT_EQ(manager->GetGakis().size(), 20u);
  for (const auto& kid : manager->GetGakis()) EXPECT_TRUE(kid->IsVideoBonus());
  EXPECT_FALSE(Kivmanager::getInstance()->isVideoBonus);
  // Bonus kids stay out of the live count, the one the cap test fills, but they do enter the
  // counts by kind, which add up to 20. Each also uses up a step, so the create count goes from 1
  // to 21.
  EXPECT_EQ(game().GetGakiNumNow(), 0);
  EXPECT_EQ(game().GetGakiCreateCount(), 21);
  int counted = 0;
  for (int k = 0; k < CGaki::kCharaTypeCount; ++k) counted += game().GetGakiTypeNumNow(k);
  EXPECT_EQ(counted, 20);
}

// --- tiers, kinds and the pity rule --------------------------------------------------

// The one draw of the tier or the kind: an int of 0 to 100.
const std::vector<CRandom::Draw> kPercentDraw = {{false, 0.0, 100.0}};

struct TierCase {
  // Both shop levels and the scripted draw r decide the tier; r is the only random number scripted
  // for the call.
  int toys;
  int cleaning;
  int r;
  int tier;
};

class TierTest : public GakiManagerTest, public ::testing::WithParamInterface<TierCase> {};

TEST_P(TierTest, LevelsPickTheTier) {
  const TierCase& c = GetParam();
  SetToys(c.toys);
  SetCleaning(c.cleaning);
  random().StartRecording();
  ScriptInts({c.r});
  EXPECT_EQ(CGakiManager::DrawTier(shop.get()), c.tier);
  EXPECT_EQ(random().TakeRecordedDraws(), kPercentDraw);
}

// Every threshold from both sides. Cleaning 1 to 5 give the bonus 0, 5, 10, 15, 20: at
// toys 3 with bonus 5 the cuts are 45 and 78, with 15 they are 35 and 73; at toys 4 with
// bonus 10 they are 30, 67 and 87; at toys 5 with bonus 20 they are 10, 45, 65 and 85,
// with 15 they are 15, 47, 67 and 87.
INSTANTIATE_TEST_SUITE_P(
    Table, TierTest,
    ::testing::Values(
        TierCase{1, 5, 0, 0}, TierCase{1, 5, 100, 0}, TierCase{2, 1, 69, 0}, TierCase{2, 1, 70, 1},
        TierCase{2, 5, 49, 0}, TierCase{2, 5, 50, 1}, TierCase{2, 1, 100, 1}, TierCase{3, 2, 44, 0},
        TierCase{3, 2, 45, 1}, TierCase{3, 2, 77, 1}, TierCase{3, 2, 78, 2}, TierCase{3, 2, 100, 2},
        TierCase{4, 3, 29, 0}, TierCase{4, 3, 30, 1}, TierCase{4, 3, 66, 1}, TierCase{4, 3, 67, 2},
        TierCase{4, 3, 86, 2}, TierCase{4, 3, 87, 3}, TierCase{4, 3, 100, 3}, TierCase{5, 5, 9, 0},
        TierCase{5, 5, 10, 1}, TierCase{5, 5, 44, 1}, TierCase{5, 5, 45, 2}, TierCase{5, 5, 64, 2},
        TierCase{5, 5, 65, 3}, TierCase{5, 5, 84, 3}, TierCase{5, 5, 85, 4}, TierCase{5, 5, 100, 4},
        TierCase{3, 4, 34, 0}, TierCase{3, 4, 35, 1}, TierCase{3, 4, 72, 1}, TierCase{3, 4, 73, 2},
        TierCase{5, 4, 14, 0}, TierCase{5, 4, 15, 1}, TierCase{5, 4, 46, 1}, TierCase{5, 4, 47, 2},
        TierCase{5, 4, 66, 2}, TierCase{5, 4, 67, 3}, TierCase{5, 4, 86, 3}, TierCase{5, 4, 87, 4}),
    [](const ::testing::TestParamInfo<TierCase>& info) {
      const TierCase& c = info.param;
      return "Toys" + std::to_string(c.toys) + "Cleaning" + std::to_string(c.cleaning) + "Draw" +
             std::to_string(c.r);
    });

struct KindCase {
  int tier;
  // Kids made while catching up are drawn with other cuts than those arriving in live play, so the
  // same r2 can give another kind.
  bool catchUp;
  int r2;
  CGaki::CHARA_TYPE kind;
};

class KindTest : public GakiManagerTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(KindTest, DrawPicksTheKind) {
  const KindCase& c = GetParam();
  random().StartRecording();
  ScriptInts({c.r2});
  EXPECT_EQ(CGakiManager::DrawKind(c.tier, c.catchUp), c.kind);
  EXPECT_EQ(random().TakeRecordedDraws(), kPercentDraw);
}

// Every cut from both sides: live arrivals cut at 32 and 65 or at 49, the catch-up at 39
// and 69 or at 59, and both at 49 in tier 4.
INSTANTIATE_TEST_SUITE_P(
    Table, KindTest,
    ::testing::Values(
        KindCase{0, false, 32, CGaki::HANATARE}, KindCase{0, false, 33, CGaki::DEBCHIN},
        KindCase{0, false, 65, CGaki::DEBCHIN}, KindCase{0, false, 66, CGaki::OKAME},
        KindCase{1, false, 32, CGaki::TAISHO}, KindCase{1, false, 33, CGaki::SHUSAI},
        KindCase{1, false, 65, CGaki::SHUSAI}, KindCase{1, false, 66, CGaki::REMAN},
        KindCase{2, false, 49, CGaki::DEKO}, KindCase{2, false, 50, CGaki::SHOUGAKUSEI},
        KindCase{3, false, 49, CGaki::MUSHISENSHI}, KindCase{3, false, 50, CGaki::SHACYO},
        KindCase{4, false, 49, CGaki::WARASHI}, KindCase{4, false, 50, CGaki::KUMICHO},
        KindCase{0, true, 39, CGaki::HANATARE}, KindCase{0, true, 40, CGaki::DEBCHIN},
        KindCase{0, true, 69, CGaki::DEBCHIN}, KindCase{0, true, 70, CGaki::OKAME},
        KindCase{1, true, 39, CGaki::TAISHO}, KindCase{1, true, 40, CGaki::SHUSAI},
        KindCase{1, true, 69, CGaki::SHUSAI}, KindCase{1, true, 70, CGaki::REMAN},
        KindCase{2, true, 59, CGaki::DEKO}, KindCase{2, true, 60, CGaki::SHOUGAKUSEI},
        KindCase{3, true, 59, CGaki::MUSHISENSHI}, KindCase{3, true, 60, CGaki::SHACYO},
        KindCase{4, true, 49, CGaki::WARASHI}, KindCase{4, true, 50, CGaki::KUMICHO}),
    [](const ::testing::TestParamInfo<KindCase>& info) {
      const KindCase& c = info.param;
      return "Tier" + std::to_string(c.tier) + (c.catchUp ? "CatchUp" : "Arrival") + "Draw" +
             std::to_string(c.r2);
    });

struct SideCase {
  const char* name;
  bool catchUp;
  int side;  // the first draw
  int r2;
  bool inShop;
  CGaki::CHARA_TYPE kind;
};

class SideTest : public GakiManagerTest, public ::testing::WithParamInterface<SideCase> {};

// At toys level 1 every kid is of tier 0; each r2 would pick another kind in the other
// table. The tier draw between them would pick the other side, were it taken first.
TEST_P(SideTest, SideThenTierThenKindOfItsOwnTable) {
  const SideCase& c = GetParam();
  OneStepDue(c.catchUp);
  random().StartRecording();
  ScriptInts({c.side, c.inShop ? 0 : 100, c.r2});

  TakeTheStep(c.catchUp);

  ASSERT_EQ(manager->GetGakis().size(), 1u);
  EXPECT_EQ(manager->GetGakis().front()->GetCharaType(), c.kind);
  EXPECT_EQ(manager->GetGakis().front()->GetInShop(), c.inShop);
  const CREATE_GAKI_SIDE hint = c.inShop ? CREATE_SIDE_SHOP : CREATE_SIDE_STREET;
  EXPECT_EQ(game().GetGakiCreateSide(), c.catchUp ? CREATE_SIDE_NONE : hint);
  const std::vector<CRandom::Draw> draws = random().TakeRecordedDraws();
  ASSERT_GE(draws.size(), 3u);
  EXPECT_EQ(std::vector<CRandom::Draw>(draws.begin(), draws.begin() + 3),
            std::vector<CRandom::Draw>(3, kPercentDraw.front()));
}

INSTANTIATE_TEST_SUITE_P(
    Table, SideTest,
    ::testing::Values(SideCase{"ArrivalOnTheStreet", false, 49, 33, false, CGaki::DEBCHIN},
                      SideCase{"ArrivalInTheShop", false, 50, 66, true, CGaki::OKAME},
                      SideCase{"CatchUpOnTheStreet", true, 49, 39, false, CGaki::HANATARE},
                      SideCase{"CatchUpInTheShop", true, 50, 69, true, CGaki::DEBCHIN}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return info.param.name; });

TEST_F(GakiManagerTest, PityPrefersTheFirstUncollectedAllowedKind) {
  // The argument of PityKind is the toys level. Collecting 36 makes OKAME the next choice, and
  // collecting 37 takes OKAME out in turn. DEBCHIN comes after OKAME here although the draw table
  // has them the other way round.
  game().OnCollection(36);
  EXPECT_EQ(CGakiManager::PityKind(3), CGaki::OKAME);
  EXPECT_EQ(CGakiManager::PityKind(1), CGaki::OKAME);
  game().OnCollection(37);
  // Tier 0 is HANATARE, DEBCHIN and OKAME: SHUSAI (tier 1) needs toys level 2.
  EXPECT_EQ(CGakiManager::PityKind(1), CGaki::DEBCHIN);
  game().OnCollection(39);
  // With 39 collected as well, level 1 has no kind left, which is reported as -1. Callers have to
  // check for it before using the result as a kind.
  EXPECT_EQ(CGakiManager::PityKind(1), -1);
  EXPECT_EQ(CGakiManager::PityKind(2), CGaki::SHUSAI);
}

struct PityCase {
  const char* name;
  std::vector<int> collected;  // picture-book ids
  int taps;                    // on kinds already collected
  int kind;                    // of the kid that comes, or -1 for none
  int tapsAfter;
};

class PityStepTest : public GakiManagerTest, public ::testing::WithParamInterface<PityCase> {};

// Toys level 1. With kinds 0 to 2 collected the pity rule finds nothing to make, while
// the usual draws (the shop, tier 0, HANATARE) make a kid; with nothing collected it makes
// the first kind, HANATARE. The step at 901 s of plan 1 is due and ends the period.
TEST_P(PityStepTest, PityRuleOnlyPastAHundredTaps) {
  const PityCase& c = GetParam();
  for (int id : c.collected) game().OnCollection(id);
  for (int i = 0; i < c.taps; ++i) game().AddNoGakiCreateCount();
  StartPurchase(GameManager::SIIRE_15MIN, 901);
  ScriptInts({80, 0, 0});

  manager->EntryGaki(shop.get(), layer);

  ASSERT_EQ(manager->GetGakis().size(), c.kind < 0 ? 0u : 1u);
  if (c.kind >= 0) {
    EXPECT_EQ(manager->GetGakis().front()->GetCharaType(), c.kind);
  }
  EXPECT_EQ(game().GetNoGakiCreateCount(), c.tapsAfter);
  EXPECT_EQ(game().GetGakiCreateCount(), 2);
  EXPECT_EQ(game().GetGakiCreateSide(), CREATE_SIDE_SHOP);
  EXPECT_FALSE(game().GetSiireFlag());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, PityStepTest,
    ::testing::Values(PityCase{"AHundredDrawAsUsual", {36, 37, 39}, 100, CGaki::HANATARE, 100},
                      PityCase{"MoreTryThePityAndReset", {36, 37, 39}, 101, -1, 0},
                      PityCase{"MoreMakeTheFirstKindUncollected", {}, 101, CGaki::HANATARE, 0}),
    [](const ::testing::TestParamInfo<PityCase>& info) { return info.param.name; });

// --- catch-up ------------------------------------------------------------------------

struct CatchUpCase {
  GameManager::SIIRE_TYPE plan;
  int endSecond;
  size_t kids;
};

class CatchUpTest : public GakiManagerTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUpTest, MakesOneStepMoreThanLivePlay) {
  const CatchUpCase& c = GetParam();
  // The purchase is loaded as still running, so the seconds to catch up equal its age. The check
  // below is fatal because the kid count would mean nothing for another second.
  LoadSave(true, c.plan, c.endSecond);
  ASSERT_EQ(game().GetEndCreateSecond(), c.endSecond);

  manager->GakiWaitCreate(layer, 120.0f);

  // Catch-up compares with count - 1 where live play uses the count, so the first step is already
  // due just after 0. At 16 seconds of the 30-minute plan the steps at 0 and 15 have passed, which
  // makes two kids where live play has one. At second 0 nothing has passed yet.
  EXPECT_EQ(manager->GetGakis().size(), c.kids);
  for (const auto& kid : manager->GetGakis()) {
    // These kids are already in their waiting state, with the wait time handed to GakiWaitCreate,
    // and unlike bonus kids they enter the live count.
    EXPECT_EQ(kid->GetState(), STATE_STAY);
    EXPECT_EQ(kid->GetWaitTime(), 120.0f);
  }
  EXPECT_EQ(game().GetGakiNumNow(), static_cast<int>(c.kids));
}

// Steps fall due at rate x 15 x (count - 1) in single precision: with plan 1 at 0, 13.5
// and 27; with plan 4 at 0, 17.25, 34.5, 51.75 and 69.
INSTANTIATE_TEST_SUITE_P(Seconds, CatchUpTest,
                         ::testing::Values(CatchUpCase{GameManager::SIIRE_30MIN, 0, 0},
                                           CatchUpCase{GameManager::SIIRE_30MIN, 1, 1},
                                           CatchUpCase{GameManager::SIIRE_30MIN, 15, 1},
                                           CatchUpCase{GameManager::SIIRE_30MIN, 16, 2},
                                           CatchUpCase{GameManager::SIIRE_30MIN, 31, 3},
                                           CatchUpCase{GameManager::SIIRE_15MIN, 27, 2},
                                           CatchUpCase{GameManager::SIIRE_15MIN, 28, 3},
                                           CatchUpCase{GameManager::SIIRE_4HOUR, 69, 4},
                                           CatchUpCase{GameManager::SIIRE_4HOUR, 70, 5}),
                         [](const ::testing::TestParamInfo<CatchUpCase>& info) {
                           // The plan and the second together are unique in the table, as the
                           // names have to be.
                           return "Plan" + std::to_string(info.param.plan) + "End" +
                                  std::to_string(info.param.endSecond);
                         });

struct WaitedCase {
  const char* name;
  GameManager::SIIRE_TYPE plan;
  int secondsAgo;  // since the period started
  bool running;
  size_t kids;
  float wait;
  int steps;  // the step count after the catch-up
};

class WaitedTest : public GakiManagerTest, public ::testing::WithParamInterface<WaitedCase> {};

// The kids that the manager catches up as it is built have waited the seconds since the
// period ran out, or nothing while it still runs.
TEST_P(WaitedTest, KidsCaughtUpWaitSinceThePeriodEnded) {
  const WaitedCase& c = GetParam();
  LoadSave(true, c.plan, c.secondsAgo);
  ASSERT_EQ(game().GetSiireFlag(), c.running);

  Rebuild();

  ASSERT_EQ(manager->GetGakis().size(), c.kids);
  for (const auto& kid : manager->GetGakis()) EXPECT_EQ(kid->GetWaitTime(), c.wait);
  EXPECT_EQ(game().GetGakiCreateCount(), c.steps);
}

// Plan 1 ran out 120 s ago, while the game was away: the catch-up makes the steps due at
// 13.5 x 0 to 13.5 x 66 = 891 s, 67 steps, of which the first 50 bring a kid. Plan 2 31 s
// in makes its steps due at 0, 15 and 30.
INSTANTIATE_TEST_SUITE_P(
    Periods, WaitedTest,
    ::testing::Values(WaitedCase{"RanOut120SecondsAgo", GameManager::SIIRE_15MIN, 900 + 120, false,
                                 50u, 120.0f, 68},
                      WaitedCase{"StillRunning", GameManager::SIIRE_30MIN, 31, true, 3u, 0.0f, 4}),
    [](const ::testing::TestParamInfo<WaitedCase>& info) { return info.param.name; });

// --- patience of restored kids ---------------------------------------------------------

struct PatienceCase {
  // The limit depends on both the kind and the sweets level: REMAN at level 5 waits 28800 x 1.4 =
  // 40320 seconds, SHACYO at the same level 21600 x 1.4 = 30240.
  CGaki::CHARA_TYPE kind;
  int sweets;
  int limit;  // seconds: the kind's limit x the sweets level's rate, in single precision
};

class PatienceTest : public GakiManagerTest, public ::testing::WithParamInterface<PatienceCase> {};

// A kid restored after waiting exactly its patience is still good on its first frame and
// turns bad on the second, once the frame time has been added.
TEST_P(PatienceTest, RestoredKidTurnsBadOnceItHasWaitedPastItsPatience) {
  const PatienceCase& c = GetParam();
  while (shop->GetOkashiLV() < c.sweets) shop->OkashiLvup();
  // The 30-minute period lasts 1800 seconds, so a start 1800 + limit seconds ago means that it
  // ended exactly limit seconds ago. For HANATARE at level 1 that is a start 30600 seconds ago and
  // a bad time of 28800.
  LoadSave(false, GameManager::SIIRE_30MIN, 1800 + c.limit);  // bad time = the limit
  ASSERT_EQ(game().GetBadTime(), c.limit);
  // One good kid in the shop is counted before the rebuild, which then restores it with the loaded
  // waiting time.
  CountKid(c.kind, true, false);
  Rebuild();
  ASSERT_EQ(manager->GetGakis().size(), 1u);
  const CGaki& kid = *manager->GetGakis().front();

  RunManager(1);
  EXPECT_FALSE(kid.GetIsBad());
  EXPECT_EQ(game().GetGakiNowBad(c.kind), 0);
  RunManager(1);
  EXPECT_TRUE(kid.GetIsBad());
  // The kid stands in the shop, so turning bad has to raise both the kind's bad count and its bad
  // count for the shop.
  EXPECT_EQ(game().GetGakiNowBad(c.kind), 1);
  EXPECT_EQ(game().GetShopGakiNowBad(c.kind), 1);
}

// Limits 28800 (kinds 0 to 6), 21600 (7 to 9), 14400 (10, 11) times 1.0, 1.1, 1.2, 1.3 or
// 1.4. At 1.3 and 1.4 the float rate taken to double gives 37439.9986 and the like, which
// a kid that has waited 37440 s would already be past.
INSTANTIATE_TEST_SUITE_P(
    Levels, PatienceTest,
    ::testing::Values(PatienceCase{CGaki::HANATARE, 1, 28800}, PatienceCase{CGaki::OKAME, 2, 31680},
                      PatienceCase{CGaki::HANATARE, 4, 37440}, PatienceCase{CGaki::REMAN, 5, 40320},
                      PatienceCase{CGaki::SHACYO, 5, 30240}, PatienceCase{CGaki::KUMICHO, 3, 17280},
                      PatienceCase{CGaki::WARASHI, 4, 18720}),
    [](const ::testing::TestParamInfo<PatienceCase>& info) {
      return "Kind" + std::to_string(info.param.kind) + "Sweets" +
             std::to_string(info.param.sweets);
    });

// --- end of the period ---------------------------------------------------------------

TEST_F(GakiManagerTest, PeriodEndsOnlyPastThePlansLength) {
  // This plan lasts 900 seconds. At exactly 900 the purchase goes on and no end time is stored;
  // 901 is the first whole second that ends it.
  StartPurchase(GameManager::SIIRE_15MIN, 0);
  manager->OffSiire(900);
  EXPECT_TRUE(game().GetSiireFlag());
  EXPECT_FALSE(engine::UserDefault::getInstance()->hasKey("siireEndTime"));

  manager->OffSiire(901);

  EXPECT_FALSE(game().GetSiireFlag());
  EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("siireEndTime"),
            GameManager::GetRealTime());
  // No write may be left pending, so the end time has to be flushed by OffSiire itself and not
  // wait for a later save.
  EXPECT_EQ(engine::UserDefault::getInstance()->pendingCount(), 0u);
}

// --- taps and throttles ------------------------------------------------------------------

TEST_F(GakiManagerTest, OneTapStartsEveryOverlappingKidLeaving) {
  game().AddGakiNumNow(3);
  game().AddGakiTypeNumNow(CGaki::HANATARE, 3);
  game().AddGakiShopNumNow(CGaki::HANATARE, 3);
  game().OnSiireFlag();
  // All three kids get the same scripted draws, so they stand on the same spot and one tap there
  // touches them all.
  for (int i = 0; i < 3; ++i) {  // base spot, side, spot 0, speed, offset (0, 0)
    ScriptInts({0, 0, 0, 0, 0});
    ScriptFloats({8.0f});
  }
  Rebuild();
  // What is left of the script is dropped, so the tap's own draws cannot use numbers meant for the
  // restore.
  random().ClearScript();
  const int money = shop->GetMyMoney();

  manager->OnTouchBegan(CGaki::shopGakiPos[0]);

  for (const auto& kid : manager->GetGakis()) EXPECT_EQ(kid->GetState(), STATE_GO_OUT);
  // Each kid pays 10 at the tap itself, before its coin has flown anywhere, and drops one coin of
  // its own.
  EXPECT_EQ(shop->GetMyMoney() - money, 30);
  EXPECT_EQ(manager->GetCoins().size(), 3u);
  // One leave jump and one happy voice: the flags hold the others back.
  EXPECT_EQ(PlayedEffects().size(), 2u);
  // The flags outlast the first frame after the tap and are cleared in the second, so sounds
  // started within that time are still held back.
  RunManager(1);
  EXPECT_TRUE(game().GetIsGakiJumpSE());
  RunManager(1);
  EXPECT_FALSE(game().GetIsGakiJumpSE());
  EXPECT_FALSE(game().GetIsGakiHappySE());
}

struct ThrottleCase {
  const char* name;
  void (GameManager::*set)(bool);
  bool (GameManager::*get)() const;
  float hold;      // seconds
  int clearFrame;  // the frame at 60 a second that clears it, counting the sound's frame
};

class ThrottleTest : public GakiManagerTest, public ::testing::WithParamInterface<ThrottleCase> {
 protected:
  void Set() { (game().*GetParam().set)(true); }
  bool IsSet() { return (game().*GetParam().get)(); }
};

// A kid sounds while touches are handled, before the frame: 2/60 s is past 0.03 s. A coin
// sounds within the frame, which already counts: 3/60 s is past 0.04 s, 2/60 s is not.
TEST_P(ThrottleTest, FlagClearsOnceItsTimerExceedsTheHold) {
  for (int round = 0; round < 2; ++round) {  // the timer starts over each time
    Set();
    for (int frame = 1; frame < GetParam().clearFrame; ++frame) {
      RunManager(1);
      EXPECT_TRUE(IsSet()) << round << " " << frame;
    }
    RunManager(1);
    EXPECT_FALSE(IsSet()) << round;
  }
  Set();
  manager->Update(shop.get(), layer, GetParam().hold);
  EXPECT_TRUE(IsSet());  // at the hold, not yet past it
  manager->Update(shop.get(), layer, 0.001f);
  EXPECT_FALSE(IsSet());  // a thousandth of a second past it
}

INSTANTIATE_TEST_SUITE_P(
    Flags, ThrottleTest,
    ::testing::Values(ThrottleCase{"HappyVoice", &GameManager::SetIsGakiHappySE,
                                   &GameManager::GetIsGakiHappySE, 0.03f, 2},
                      ThrottleCase{"LeaveJump", &GameManager::SetIsGakiJumpSE,
                                   &GameManager::GetIsGakiJumpSE, 0.03f, 2},
                      ThrottleCase{"Coin", &GameManager::SetIsCoinSE, &GameManager::GetIsCoinSE,
                                   0.04f, 3}),
    [](const ::testing::TestParamInfo<ThrottleCase>& info) { return info.param.name; });

// --- a purchase period played --------------------------------------------------------------

TEST_F(GakiManagerTest, PurchasePeriodKidsArrivePayAndCountersHold) {
  SetToys(5);
  SetCleaning(3);
  // The counters have to agree with each other: two kids live, one of them in the shop, both bad,
  // and so one bad kid in the shop.
  game().AddGakiNumNow(2);  // a saved bad kid in the shop and one on the street
  game().AddGakiTypeNumNow(CGaki::HANATARE, 2);
  game().AddGakiShopNumNow(CGaki::HANATARE, 1);
  game().AddGakiNowBad(CGaki::HANATARE, 2);
  game().AddShopGakiNowBad(CGaki::HANATARE, 1);
  Rebuild();
  StartPurchase(GameManager::SIIRE_15MIN, 0);
  const int money = shop->GetMyMoney();
  int taps = 0;

  // 36000 frames of 16667 microseconds are about 600 seconds, which stays inside the plan's 900,
  // so the purchase does not end during the run.
  for (int frame = 0; frame < 60 * 600; ++frame) {
    // The clock moves before the frame, so the frame works with its own time.
    engine().clock().advanceMicros(16667);
    RunManager(1);
    if (frame % 97 == 0) {
      const auto& kids = manager->GetGakis();
      if (!kids.empty()) {
        // The index changes with the frame number, which spreads the taps over the list. The
        // position is copied before the tap changes the kid's state.
        const engine::point at = kids[frame % kids.size()]->GetSprite()->getPosition();
        manager->OnTouchBegan(at);
        ++taps;
      }
    }
  }

  // Guards against an empty run: without kids to tap, the comparisons below could hold with
  // nothing tested.
  EXPECT_GT(taps, 10);
  EXPECT_GT(shop->GetMyMoney(), money);
  // The empty braces set all elements to zero, which the additions below rely on.
  std::array<int, CGaki::kCharaTypeCount> present{}, inShop{}, bad{}, badInShop{};
  int live = 0;
  for (const auto& kid : manager->GetGakis()) {
    // A leaving kid is still in the list until it has gone, but the counters no longer include it.
    if (kid->GetState() == STATE_GO_OUT) continue;
    const int k = kid->GetCharaType();
    ++present[k];
    // The flags are added as 0 or 1. Bonus kids take part in these counts by kind and are left out
    // of the live count only.
    inShop[k] += kid->GetInShop();
    bad[k] += kid->GetIsBad();
    badInShop[k] += kid->GetIsBad() && kid->GetInShop();
    live += !kid->IsVideoBonus();
  }
  for (int k = 0; k < CGaki::kCharaTypeCount; ++k) {
    EXPECT_EQ(game().GetGakiTypeNumNow(k), present[k]) << k;
    EXPECT_EQ(game().GetGakiShopNumNow(k), inShop[k]) << k;
    EXPECT_EQ(game().GetGakiNowBad(k), bad[k]) << k;
    EXPECT_EQ(game().GetShopGakiNowBad(k), badInShop[k]) << k;
  }
  EXPECT_EQ(game().GetGakiNumNow(), live);
  // The money was credited at each tap, while the shown amount grows as coins arrive. The two can
  // be equal only once no coin is in flight.
  RunManager(900);  // every coin reaches the counter
  EXPECT_EQ(shop->GetDummyMoney(), shop->GetMyMoney());
}

}  // namespace
