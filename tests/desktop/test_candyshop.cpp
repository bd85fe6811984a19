// Runs the built desktop host headless, as CI does, and checks what it prints and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <string>

#include "desktop/candyshop_run.h"
#include "engine/sdl/image_io.h"

namespace fs = std::filesystem;

namespace {

// A tap on the purchase icon, in the shop.
const std::string kTapInShop = "tap 60 170\nframes 40\n";

// A run on an empty data folder has to page through the opening, reach the shop and write a save.
// The fixture makes a fresh folder for each test, so no earlier save can supply these values.
TEST_F(HeadlessHost, FreshDataGoesFromTitleToShopAndSavesAroundTheBackground) {
  // The clock jumps 1000 s before the app leaves: the background save stamps that time.
  const RunResult result =
      run(kToTheShop + kTapInShop + "clock 1000\nbackground\nforeground\nframes 30\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("host: KivCallJava start\n"), std::string::npos);
  EXPECT_NE(result.out.find("host: KivCallJava ShowSplash\n"), std::string::npos);
  // The newlines on both sides pin a whole line, so a key that merely ends in "save", or a value
  // such as 10, does not match.
  EXPECT_NE(result.out.find("\nsave=1\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nhelpEnd=1\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nGameTime=1\n"), std::string::npos) << result.out;
  // A missing key reads as -1 from dumped, so this also proves that the key was printed.
  EXPECT_EQ(dumped(result.out, "money"), 500);
  // The run starts at 1800000000 and the script adds 1000, which gives the lower bound 1800001000.
  // The 60 s above it leave room for time that passes while the script's frames run.
  const long long leftAt = dumped(result.out, "inBackGroundTime");
  EXPECT_GE(leftAt, 1800001000);
  EXPECT_LT(leftAt, 1800001060);
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.sqlite"));
}

// Both runs share one folder: run() overwrites script.txt but leaves "data" alone, so the second
// run starts from what the first one saved.
TEST_F(HeadlessHost, SecondRunLoadsTheFirstRunsSave) {
  ASSERT_EQ(run(kToTheShop + kTapInShop + "quit\n").exitCode, 0);
  // No opening pages this time: the title's tap leads straight to the shop.
  const RunResult second = run("frames 240\ntap 320 300\nframes 60\ndump\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  // The first run's start counted 1, so 2 shows that the count was loaded and then raised; a lost
  // save would give 1 again.
  EXPECT_NE(second.out.find("\nGameTime=2\n"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("\nhelpEnd=1\n"), std::string::npos) << second.out;
}

TEST_F(HeadlessHost, ScreenshotIsACanvasSizedPngOfManyColours) {
  const RunResult result = run(kToTheShop + "screenshot shop.png\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // The script's relative path resolves in the test folder, because runShell changes into it
  // before starting the host.
  const engine::sdl::Image shot = engine::sdl::loadImage((dir / "shop.png").string());
  // A wrong size ends the test here, before the pixels are counted.
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 1136);
  std::set<std::uint32_t> colours;
  // Each pixel takes four values, so the index moves by 4 and the fourth, alpha, is left out;
  // pixels that differ only in alpha count as one colour.
  for (std::size_t i = 0; i < shot.rgba.size(); i += 4) {
    // Packs red, green and blue into one number so the set can compare pixels: 255, 128, 0 becomes
    // 0xFF8000.
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  }
  // A blank frame holds a single colour and fails; at least 17 different ones are needed.
  EXPECT_GT(colours.size(), 16u);
}

// Code 50 from the host ends the loop, so the dump after it must not run. A second run on the same
// data then shows that the state was saved on the way out.
TEST_F(HeadlessHost, HostQuitCodeSavesAndEndsTheRun) {
  const RunResult result = run(kToTheShop + "host 50\ndump\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_EQ(result.out.find("save=1"), std::string::npos) << "dump ran after the loop ended";
  EXPECT_NE(result.err.find("script.txt:"), std::string::npos);
  const RunResult after = run("dump\nquit\n");
  EXPECT_NE(after.out.find("\nsave=1\n"), std::string::npos) << after.out;
}

struct BadScript {
  const char* name;
  const char* script;
  const char* message;  // the one line on stderr
};

// A failing case prints what it expects.
void PrintTo(const BadScript& bad, std::ostream* out) {
  *out << bad.message;
}

class BadScripts : public HeadlessHost, public ::testing::WithParamInterface<BadScript> {};

// The whole script is checked before the game starts: in UnknownCommand the fault is on the second
// line, yet the valid first line must not start the game either.
TEST_P(BadScripts, StopWithTheLineAndExitCode2) {
  const RunResult result = run(GetParam().script);
  EXPECT_EQ(result.exitCode, 2);
  // Compares all of stderr, so an additional line fails the case too.
  EXPECT_EQ(result.err, std::string(GetParam().message) + "\n");
  EXPECT_EQ(result.out.find("host: KivCallJava start"), std::string::npos) << "the game started";
}

// Limits: the 640 x 1136 canvas, a million frames, an hour of wait, ten years (of 365 days)
// of clock.
INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    ::testing::Values(
        BadScript{"UnknownCommand", "frames 1\njump 3\n", "script.txt:2: unknown command 'jump'"},
        BadScript{"TapWithOneNumber", "# x\ntap 10\n",
                  "script.txt:2: tap needs X Y in design units"},
        BadScript{"TapOffTheCanvas", "tap 700 10\n",
                  "script.txt:1: tap needs X from 0 to 640 and Y from 0 to 1136"},
        BadScript{"NegativeFrames", "frames -1\n",
                  "script.txt:1: frames needs a whole number of frames from 0 to 1000000"},
        BadScript{"FractionOfAFrame", "frames 1.5\n",
                  "script.txt:1: frames needs a whole number of frames from 0 to 1000000"},
        BadScript{"WaitForAWord", "wait soon\n", "script.txt:1: wait needs SECONDS from 0 to 3600"},
        BadScript{"WaitPastAnHour", "wait 3600.5\n",
                  "script.txt:1: wait needs SECONDS from 0 to 3600"},
        BadScript{"AwayNegative", "away -5\n",
                  "script.txt:1: away needs SECONDS from 0 to 315360000"},
        BadScript{"AwayPastTenYears", "away 315360001\n",
                  "script.txt:1: away needs SECONDS from 0 to 315360000"},
        BadScript{"ClockPastTenYears", "clock 315360001\n",
                  "script.txt:1: clock needs SECONDS from 0 to 315360000"},
        BadScript{"HostWithoutCode", "host\n", "script.txt:1: host needs a whole-number CODE"},
        BadScript{"ScreenshotNotPng", "screenshot a.jpg\n",
                  "script.txt:1: screenshot needs one FILE.png"},
        BadScript{"BackWithAnArgument", "\n\nback twice\n",
                  "script.txt:3: back takes no arguments"},
        // A '#' inside a word starts no comment.
        BadScript{"HashInsideANumber", "frames 60#logo\n",
                  "script.txt:1: frames needs a whole number of frames from 0 to 1000000"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a '#' at the start of a word opens a comment. The one inside title#1.png belongs to the
// name, while "#a" and the lone "#" after quit cut off the rest of their lines.
TEST_F(HeadlessHost, ACommentRunsFromAWordThatStartsWithAHashToTheLineEnd) {
  const RunResult result =
      run("  # the title, its logo first\n"
          "\n"
          "frames 240 # the logo's time\n"
          "screenshot title#1.png #a name may hold a '#'\n"
          "tap 320 300 #starts the game\n"
          "frames 60\n"
          "dump # GameTime counts the start\n"
          "quit #\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  // One counted start shows that the tap was carried out despite the comment behind it.
  EXPECT_EQ(dumped(result.out, "GameTime"), 1) << result.out;
  EXPECT_TRUE(fs::exists(dir / "title#1.png"));
}

// The command line in the test folder, whose home folder is "home" there.
struct BadCommandLine {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters and digits. The fixture turns the '/' before it into '_' for the folder name.
  const char* name;
  // Pasted unquoted into the shell line, so the shell splits it into words and '' arrives as an
  // empty argument.
  const char* arguments;
  // Only the middle of that line: the test adds "candyshop: " before it and the pointer to --help
  // after it.
  const char* message;  // the one line on stderr
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as the struct.
void PrintTo(const BadCommandLine& bad, std::ostream* out) {
  *out << bad.arguments;
}

class BadCommandLines : public HeadlessHost,
                        public ::testing::WithParamInterface<BadCommandLine> {};

// Uses runShell because run() would add its own --script, --data and --seed and hide the problem
// under test. HOME points into the test folder and XDG_DATA_HOME is unset, since it would
// otherwise take precedence over a folder below HOME.
TEST_P(BadCommandLines, NameTheProblemInOneLinePointToHelpAndExitWith2) {
  // A valid script, so that the arguments are the only thing to complain about.
  std::ofstream(dir / "script.txt") << "frames 1\ndump\nquit\n";
  const RunResult result = runShell(
      "env -u XDG_DATA_HOME HOME=\"$PWD/home\" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
      "'" CANDYSHOP_BINARY "' " +
      std::string(GetParam().arguments));
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err,
            std::string("candyshop: ") + GetParam().message + "; see candyshop --help\n");
  EXPECT_EQ(result.out, "");
  // Nothing in the test creates "home", so its existence would mean that the host wrote there
  // before rejecting the arguments.
  EXPECT_FALSE(fs::exists(dir / "home")) << "a save was made in the user's data folder";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadCommandLines,
    ::testing::Values(
        BadCommandLine{"UnknownArgument", "--bogus", "unknown argument '--bogus'"},
        BadCommandLine{"SeedNotANumber", "--headless --script script.txt --seed many",
                       "--seed needs a whole number from 0 to 4294967295, got 'many'"},
        BadCommandLine{"DataWithoutAFolder", "--headless --script script.txt --data",
                       "--data needs a value"},
        BadCommandLine{"EmptyDataFolder", "--headless --script script.txt --data ''",
                       "--data needs a folder, got ''"},
        BadCommandLine{"HeadlessWithoutAScript", "--headless", "--headless needs --script FILE"}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder missing/dir is never created, so the write fails on the script's second line, and the
// message must name that line.
TEST_F(HeadlessHost, ScreenshotThatCannotBeWrittenStopsTheRun) {
  const RunResult result = run("frames 2\nscreenshot missing/dir/shot.png\nquit\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("script.txt:2:"), std::string::npos) << result.err;
}

}  // namespace
