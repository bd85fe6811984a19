// The kids of a video rush: they survive a save and a restart, and a rush that meets a
// full shop waits for room without eating the regular arrival steps.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/log.h"
#include "kid_fixture.h"

namespace {

constexpr int kRushKids = 20;
constexpr GameManager::SIIRE_TYPE kPlan = GameManager::SIIRE_30MIN;  // one step every 15 s

class VideoRushTest : public KidTest {
 protected:
  static void StartRush() { Kivmanager::getInstance()->isVideoBonus = true; }

  // Saves, then starts over as the next game-scene start does: a fresh game state loaded
  // from the store and a new kid manager restoring from it.
  void SaveAndRestart() {
    game().DataSave();
    manager.reset();
    GameManager::ResetInstance();
    random().Seed(kSeed);
    game().SetStartTime();
    game().DataLoad();
    Rebuild();
  }
};

struct RestartCase {
  const char* name;
  int countedOnly;  // kids counted as present before the period (restored after the restart)
  bool oneArrival;  // a regular kid arrives before the rush
  int present;      // kids present at the save
};

class RushRestartTest : public VideoRushTest, public ::testing::WithParamInterface<RestartCase> {};

TEST_P(RushRestartTest, EveryKidComesBackAndCountsAsARegularOne) {
  const RestartCase& c = GetParam();
  for (int i = 0; i < c.countedOnly; ++i) CountKid(CGaki::HANATARE, false, false);
  StartPurchase(kPlan, 0);
  if (c.oneArrival) {
    engine().clock().advanceSeconds(16);
    RunManager(1);
  }
  StartRush();
  RunManager(kRushKids);
  ASSERT_FALSE(Kivmanager::getInstance()->isVideoBonus);
  ASSERT_EQ(manager->GetGakis().size(), static_cast<std::size_t>(c.present - c.countedOnly));
  ASSERT_EQ(game().GetGakiNumNow(), c.present - kRushKids);  // the rush stays uncounted

  engine::LogCapture log;
  SaveAndRestart();

  EXPECT_EQ(manager->GetGakis().size(), static_cast<std::size_t>(c.present));
  EXPECT_EQ(game().GetGakiNumNow(), c.present);
  for (const auto& kid : manager->GetGakis()) EXPECT_FALSE(kid->IsVideoBonus());
  EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}

INSTANTIATE_TEST_SUITE_P(Table, RushRestartTest,
                         ::testing::Values(RestartCase{"OnlyRushKids", 0, false, 20},
                                           RestartCase{"WithARegularKid", 0, true, 21},
                                           RestartCase{"BesidesFortyNineCounted", 49, false, 69}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CapCase {
  const char* name;
  int timer;       // seconds into the period
  int stepsAfter;  // the step count after one second of rush at the cap
};

class RushAtCapTest : public VideoRushTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(RushAtCapTest, WaitsForRoomAndOnlyRegularStepsAreUsedUp) {
  StartPurchase(kPlan, GetParam().timer);
  game().AddGakiNumNow(50);
  StartRush();

  RunManager(60);

  EXPECT_TRUE(manager->GetGakis().empty());
  EXPECT_EQ(game().GetGakiCreateCount(), GetParam().stepsAfter);
  EXPECT_TRUE(Kivmanager::getInstance()->isVideoBonus);

  game().AddGakiNumNow(-1);  // one kid left: room for the rush
  RunManager(1);
  ASSERT_EQ(manager->GetGakis().size(), 1u);
  EXPECT_TRUE(manager->GetGakis().front()->IsVideoBonus());
  EXPECT_EQ(game().GetGakiCreateCount(), GetParam().stepsAfter + 1);
  EXPECT_EQ(game().GetGakiNumNow(), 49);
}

// The first regular step of plan 2 falls due after 15 s.
INSTANTIATE_TEST_SUITE_P(Table, RushAtCapTest,
                         ::testing::Values(CapCase{"NoRegularStepDue", 0, 1},
                                           CapCase{"ARegularStepFallsDue", 16, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
