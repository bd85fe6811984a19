// The game's clock is whole int seconds: past 2038-01-19 03:14:07 UTC it is held there,
// and no time difference overflows, whatever the clock or the stored times say.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/log.h"
#include "engine/settings.h"
#include "support/game_fixture.h"

namespace {

// 64 bits wide because the start times and differences built from it below leave the int range, as
// kLimit + 24 * kHour does.
constexpr std::int64_t kLimit = 2147483647;  // 2038-01-19 03:14:07 UTC
constexpr int kHour = 3600;                  // s

engine::UserDefault& Store() {
  return *engine::UserDefault::getInstance();
}

class HourBeforeTheLimit : public GameTest {
 protected:
  HourBeforeTheLimit() : GameTest(kLimit - kHour) {}
};

TEST_F(HourBeforeTheLimit, TwoHoursLaterTheClockIsHeldAtTheLimitWithOneLogLine) {
  game().SetStartTime();
  game().ResetSireTime();
  engine::LogCapture capture;
  // The real clock is now an hour past the limit but reads kLimit, so both timers give kLimit -
  // (kLimit - 3600) = 3600 instead of 7200.
  engine().clock().advanceSeconds(2 * kHour);
  EXPECT_EQ(GameManager::GetRealTime(), kLimit);
  EXPECT_EQ(game().GetSiireTimer(), kHour);
  EXPECT_EQ(game().GetTime(), kHour);
  game().DataSave();
  engine().clock().advanceSeconds(kHour);
  EXPECT_EQ(GameManager::GetRealTime(), kLimit);
  // The clock was read several times past the limit, and a further hour went by, yet the line is
  // logged once.
  ASSERT_EQ(capture.lines().size(), 1u);
  EXPECT_EQ(capture.lines()[0],
            "GameManager: the clock is past 2038-01-19 03:14:07 UTC; held there");
  EXPECT_EQ(engine().settings().data().at("GetSiireTimer"), kHour);
}

class DayPastTheLimit : public GameTest {
 protected:
  DayPastTheLimit() : GameTest(kLimit + 24 * kHour) {}
};

TEST_F(DayPastTheLimit, APurchaseMadePastTheLimitLoadsAsStillRunning) {
  game().OnSiireFlag();
  game().SetSiireType(GameManager::SIIRE_1HOUR);
  game().ResetSireTime();
  game().DataSave();
  EXPECT_EQ(engine().settings().data().at("GetSiireTime"), kLimit);
  EXPECT_EQ(engine().settings().data().at("saveTime"), kLimit);

  // The purchase was stored as kLimit, and ten minutes later the clock still reads kLimit. The
  // differences are therefore 0, and the load has no future time to cut back.
  GameManager::ResetInstance();  // the next start, ten minutes on
  engine().clock().advanceSeconds(600);
  engine::LogCapture capture;
  game().SetStartTime();
  game().DataLoad();
  EXPECT_FALSE(capture.contains("cut back"));
  EXPECT_TRUE(game().GetSiireFlag());
  EXPECT_EQ(game().GetEndCreateSecond(), 0);
  EXPECT_EQ(game().GetEndSecond(), 0);
}

class ClockAtTheEpoch : public GameTest {
 protected:
  ClockAtTheEpoch() : GameTest(1) {}
};

TEST_F(ClockAtTheEpoch, AStoredStartFarAheadCutsTheTimesInsteadOfWrapping) {
  Store().setIntegerForKey("save", 1);
  Store().setIntegerForKey("siireType", GameManager::SIIRE_30MIN);
  Store().setIntegerForKey("GetSiireTime", static_cast<int>(kLimit));
  game().DataLoad();
  // 1 - 2147483647 = -2147483646 still fits an int. Taking off the 1800 s of the 30-minute type
  // gives -2147485446, below the int minimum, so the second value is held there.
  EXPECT_EQ(game().GetSiireTimer(), 1 - kLimit);
  EXPECT_EQ(game().GetBadTime(), std::numeric_limits<int>::min());  // 1 - kLimit - 1800
}

}  // namespace
