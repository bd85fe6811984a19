// The host's codes and the Back key, played end to end through the built desktop host.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/candyshop_run.h"

namespace {

constexpr long long kClockStart = 1800000000;  // the runs' --clock, Unix seconds
constexpr int kKidKinds = 12;
constexpr int kMaxKidsPresent = 50;
constexpr int kFreePlanSeconds = 1800;    // length of purchase plan 2
constexpr int kFreePlanStepSeconds = 15;  // one arrival step of plan 2
constexpr int kRushKids = 20;

const char* const kSkipped = "the rest of the script is skipped";
const std::string kQuitCommand = "host: KivCallJava Quit\n";

// The purchase icon, then the free plan (the second buy button on the board).
const std::string kBuyFreePlan = "tap 60 170\nframes 40\ntap 199 460\nframes 40\n";
// The exit layer's buttons.
const std::string kTapYes = "tap 150 648\n";
const std::string kTapNo = "tap 490 648\n";

using Dump = std::map<std::string, long long>;

// Every dump in a run's output, in order. A dump lists its keys sorted, so a key that does
// not sort after the one before starts the next dump.
std::vector<Dump> dumpsOf(const std::string& out) {
  std::vector<Dump> dumps;
  std::istringstream lines(out);
  std::string line;
  std::string previous;
  bool inDump = false;
  while (std::getline(lines, line)) {
    const std::size_t eq = line.find('=');
    if (line.rfind("host:", 0) == 0 || eq == std::string::npos) {
      inDump = false;
      continue;
    }
    const std::string key = line.substr(0, eq);
    if (!inDump || key <= previous) dumps.emplace_back();
    dumps.back()[key] = std::atoll(line.c_str() + eq + 1);
    previous = key;
    inDump = true;
  }
  return dumps;
}

long long valueOf(const Dump& dump, const std::string& key) {
  const auto it = dump.find(key);
  return it == dump.end() ? 0 : it->second;  // a missing key reads as 0, as the game reads it
}

// Children present by the per-kind counters (the live count leaves a rush's children out).
long long kidsPresent(const Dump& dump) {
  long long kids = 0;
  for (int kind = 1; kind <= kKidKinds; ++kind) {
    kids += valueOf(dump, "gakiTypeNumNow" + std::to_string(kind));
  }
  return kids;
}

std::size_t countOf(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// The one dump of a run; none when the settings were still empty.
Dump onlyDump(const RunResult& result) {
  const std::vector<Dump> dumps = dumpsOf(result.out);
  EXPECT_LE(dumps.size(), 1u) << result.out;
  return dumps.empty() ? Dump{} : dumps.front();
}

struct NamedScript {
  const char* name;
  std::string script;
};

// Table cases print and are named by their names.
std::ostream& operator<<(std::ostream& out, const NamedScript& named) {
  return out << named.name;
}
const auto kByName = [](const auto& info) { return std::string(info.param.name); };

// The title's extra button: the tap on it goes to the host and leaves the title running.
struct TitleCase : NamedScript {
  bool norvixSent;
  long long gameStarts;  // "GameTime" after the script
};

class TitleExtraButton : public HeadlessHost, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleExtraButton, TapOnItGoesToTheHostInsteadOfStartingTheGame) {
  const RunResult result = run(GetParam().script + "frames 60\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(countOf(result.out, "host: KivCallJava Norvix\n"), GetParam().norvixSent ? 1u : 0u)
      << result.out;
  EXPECT_EQ(valueOf(onlyDump(result), "GameTime"), GetParam().gameStarts);
}

// The button sits at the bottom right of the title art; the logo is gone after 240 frames.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleExtraButton,
    ::testing::Values(
        TitleCase{{"AskedBeforeTheArt", "host 98\nframes 240\ntap 560 224\n"}, true, 0},
        TitleCase{{"ThenATapElsewhereStarts", "host 98\nframes 240\ntap 560 224\ntap 320 300\n"},
                  true,
                  1},
        TitleCase{{"NotAsked", "frames 240\ntap 560 224\n"}, false, 1},
        // The title reads the request once, when its art is first shown.
        TitleCase{{"AskedAfterTheArt", "frames 240\nhost 98\ntap 560 224\n"}, false, 1}),
    kByName);

// The Back key in the game scene: the exit layer, or the host once it has taken the key.
struct BackCase : NamedScript {
  std::size_t quitsSent;
  bool runEnds;
};

class BackKeyInTheShop : public HeadlessHost, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyInTheShop, OpensTheExitLayerOrHandsTheKeyToTheHost) {
  const RunResult result = run(kToTheShop + GetParam().script + "frames 10\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(countOf(result.out, kQuitCommand), GetParam().quitsSent) << result.out;
  if (GetParam().runEnds) {
    EXPECT_NE(result.err.find(kSkipped), std::string::npos) << result.err;
    EXPECT_TRUE(dumpsOf(result.out).empty()) << "dump ran after the loop ended";
  } else {
    EXPECT_EQ(result.err.find(kSkipped), std::string::npos) << result.err;
    EXPECT_EQ(dumpsOf(result.out).size(), 1u) << result.out;
  }
}

// A tap where the yes button would be tells whether the exit layer is open.
INSTANTIATE_TEST_SUITE_P(
    Table, BackKeyInTheShop,
    ::testing::Values(
        BackCase{{"HostTakesTheKey", "host 99\nback\nback\n" + kTapYes}, 2, false},
        BackCase{{"YesEndsTheRun", "back\n" + kTapYes}, 0, true},
        BackCase{{"NoClosesTheLayer", "back\n" + kTapNo + kTapYes}, 0, false},
        BackCase{{"BackAfterNoOpensItAgain", "back\n" + kTapNo + "back\n" + kTapYes}, 0, true},
        BackCase{{"SecondBackWhileOpenDoesNothing", "back\nback\n" + kTapNo + kTapYes}, 0, false}),
    kByName);

TEST_F(HeadlessHost, ExitLayersYesSavesAsLeavingTheAppDoes) {
  // 1000 s on the clock first: the background save stamps that time.
  const RunResult first = run(kToTheShop + "clock 1000\nback\n" + kTapYes);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Dump saved = onlyDump(run("dump\nquit\n"));
  EXPECT_EQ(valueOf(saved, "save"), 1);
  EXPECT_GE(valueOf(saved, "inBackGroundTime"), kClockStart + 1000);
}

// A script that ends, or stops on a command it cannot carry out, ends the game as quit
// does: the plan bought on its last frame, too soon for the once-a-second autosave, is
// saved with the moment the game was left.
struct EndCase : NamedScript {
  int exitCode;
};

class ScriptEnd : public HeadlessHost, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ScriptEnd, SavesAsQuitDoes) {
  const RunResult first =
      run(kToTheShop + "clock 1000\ntap 60 170\nframes 40\ntap 199 460\n" + GetParam().script);
  EXPECT_EQ(first.exitCode, GetParam().exitCode) << first.err;
  const Dump saved = onlyDump(run("dump\nquit\n"));
  EXPECT_EQ(valueOf(saved, "isSiire"), 1);
  EXPECT_EQ(valueOf(saved, "siireType"), 2);
  EXPECT_GE(valueOf(saved, "inBackGroundTime"), kClockStart + 1000);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScriptEnd,
    ::testing::Values(EndCase{{"WithoutQuit", ""}, 0},
                      EndCase{{"OnAScreenshotItCannotWrite", "screenshot missing/shot.png\n"}, 2}),
    kByName);

// A watched video during a purchase period: twenty children at once, left out of the live
// count that caps arrivals while they are here; the save counts every child present, so a
// restart brings them all back.
struct RushCase : NamedScript {
  long long kids;
  long long liveCount;  // "gakiNumNow"
};

class VideoRush : public HeadlessHost, public ::testing::WithParamInterface<RushCase> {};

TEST_P(VideoRush, BringsTwentyChildrenBesidesTheLiveCount) {
  const RunResult result = run(kToTheShop + GetParam().script + "wait 30\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const Dump dump = onlyDump(result);
  EXPECT_EQ(kidsPresent(dump), GetParam().kids);
  EXPECT_EQ(valueOf(dump, "gakiNumNow"), GetParam().liveCount);
}

// Plan 2 brings its first child after 15 s; in 30 s, one.
INSTANTIATE_TEST_SUITE_P(
    Table, VideoRush,
    ::testing::Values(
        RushCase{{"NoVideo", kBuyFreePlan}, 1, 1},
        RushCase{{"DuringThePeriod", kBuyFreePlan + "host 1\n"}, kRushKids, kRushKids},
        RushCase{{"WaitsForThePeriod", "host 1\nwait 10\n" + kBuyFreePlan}, kRushKids, kRushKids}),
    kByName);

TEST_F(HeadlessHost, AwayDuringAPeriodCatchesUpItsArrivals) {
  // The second background saves the state the return left, one frame after it.
  const RunResult result =
      run(kToTheShop + kBuyFreePlan + "wait 3\ndump\naway 600\nbackground\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const std::vector<Dump> dumps = dumpsOf(result.out);
  ASSERT_EQ(dumps.size(), 2u) << result.out;
  const Dump& before = dumps[0];
  const Dump& after = dumps[1];
  EXPECT_EQ(valueOf(after, "isSiire"), 1);
  EXPECT_EQ(valueOf(after, "siireType"), valueOf(before, "siireType"));
  EXPECT_EQ(valueOf(after, "GetSiireTime"), valueOf(before, "GetSiireTime"));
  EXPECT_GE(valueOf(after, "GetSiireTimer"), valueOf(before, "GetSiireTimer") + 600);
  EXPECT_GE(valueOf(after, "inBackGroundTime"), kClockStart + 600);
  // Every arrival step of the 600 s away has been taken in that one frame.
  EXPECT_GE(valueOf(after, "gakiCreateCount"), 600 / kFreePlanStepSeconds + 1);
  EXPECT_GT(kidsPresent(after), kidsPresent(before));
  EXPECT_LE(valueOf(after, "gakiNumNow"), kMaxKidsPresent);
}

// A run quits mid-period; the next run on the same data, some time later, resumes it.
struct ResumeCase {
  const char* name;
  int secondsLater;
  bool stillRunning;
};

std::ostream& operator<<(std::ostream& out, const ResumeCase& resume) {
  return out << resume.name;
}

class ResumedPeriod : public HeadlessHost, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumedPeriod, NextRunCatchesUpTheTimeBetween) {
  const RunResult first = run(kToTheShop + kBuyFreePlan + "wait 20\ndump\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const Dump left = onlyDump(first);
  ASSERT_EQ(valueOf(left, "isSiire"), 1);

  const int later = GetParam().secondsLater;
  const RunResult second = run("frames 240\ntap 320 300\nframes 120\ndump\nquit\n",
                               "--clock " + std::to_string(kClockStart + later));
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const Dump resumed = onlyDump(second);
  EXPECT_EQ(valueOf(resumed, "GameTime"), 2);
  EXPECT_EQ(valueOf(resumed, "isSiire"), GetParam().stillRunning ? 1 : 0);
  EXPECT_EQ(valueOf(resumed, "siireType"), valueOf(left, "siireType"));
  EXPECT_EQ(valueOf(resumed, "GetSiireTime"), valueOf(left, "GetSiireTime"));
  const long long timer = valueOf(resumed, "GetSiireTimer");
  EXPECT_GT(timer, later - 20);
  EXPECT_LE(timer, later + 10);
  // The arrival steps of the period's elapsed part, up to its end, have been taken.
  const long long caughtUp = std::min<long long>(timer, kFreePlanSeconds);
  EXPECT_GE(valueOf(resumed, "gakiCreateCount") * kFreePlanStepSeconds, caughtUp);
  EXPECT_GT(valueOf(resumed, "gakiNumNow"), 0);
  EXPECT_LE(valueOf(resumed, "gakiNumNow"), kMaxKidsPresent);
}

INSTANTIATE_TEST_SUITE_P(Table, ResumedPeriod,
                         ::testing::Values(ResumeCase{"MidPeriod", 1000, true},
                                           ResumeCase{"AfterItsEnd", 4000, false}),
                         kByName);

}  // namespace
