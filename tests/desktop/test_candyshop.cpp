// Runs the built desktop host headless, as CI does, and checks what it prints and writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "desktop/candyshop_run.h"
#include "engine/sdl/image_io.h"

namespace fs = std::filesystem;

namespace {

// A tap on the purchase icon, in the shop.
const std::string kTapInShop = "tap 60 170\nframes 40\n";

TEST_F(HeadlessHost, FreshDataGoesFromTitleToShopAndSavesAroundTheBackground) {
  // The clock jumps 1000 s before the app leaves: the background save stamps that time.
  const RunResult result =
      run(kToTheShop + kTapInShop + "clock 1000\nbackground\nforeground\nframes 30\ndump\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  EXPECT_NE(result.out.find("host: KivCallJava start\n"), std::string::npos);
  EXPECT_NE(result.out.find("host: KivCallJava ShowSplash\n"), std::string::npos);
  EXPECT_NE(result.out.find("\nsave=1\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nhelpEnd=1\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("\nGameTime=1\n"), std::string::npos) << result.out;
  EXPECT_EQ(dumped(result.out, "money"), 500);
  const long long leftAt = dumped(result.out, "inBackGroundTime");
  EXPECT_GE(leftAt, 1800001000);
  EXPECT_LT(leftAt, 1800001060);
  EXPECT_TRUE(fs::exists(dir / "data" / "settings.sqlite"));
}

TEST_F(HeadlessHost, SecondRunLoadsTheFirstRunsSave) {
  ASSERT_EQ(run(kToTheShop + kTapInShop + "quit\n").exitCode, 0);
  // No opening pages this time: the title's tap leads straight to the shop.
  const RunResult second = run("frames 240\ntap 320 300\nframes 60\ndump\nquit\n");
  ASSERT_EQ(second.exitCode, 0) << second.err;
  EXPECT_NE(second.out.find("\nGameTime=2\n"), std::string::npos) << second.out;
  EXPECT_NE(second.out.find("\nhelpEnd=1\n"), std::string::npos) << second.out;
}

TEST_F(HeadlessHost, ScreenshotIsACanvasSizedPngOfManyColours) {
  const RunResult result = run(kToTheShop + "screenshot shop.png\nquit\n");
  ASSERT_EQ(result.exitCode, 0) << result.err;
  const engine::sdl::Image shot = engine::sdl::loadImage((dir / "shop.png").string());
  ASSERT_EQ(shot.width, 640);
  ASSERT_EQ(shot.height, 1136);
  std::set<std::uint32_t> colours;
  for (std::size_t i = 0; i < shot.rgba.size(); i += 4) {
    colours.insert(shot.rgba[i] << 16 | shot.rgba[i + 1] << 8 | shot.rgba[i + 2]);
  }
  EXPECT_GT(colours.size(), 16u);
}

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
  const char* message;  // expected on stderr
};

class BadScripts : public HeadlessHost, public ::testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, StopWithTheLineAndExitCode2) {
  const RunResult result = run(GetParam().script);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
  EXPECT_EQ(result.out.find("host: KivCallJava start"), std::string::npos) << "the game started";
}

INSTANTIATE_TEST_SUITE_P(
    Table, BadScripts,
    ::testing::Values(
        BadScript{"UnknownCommand", "frames 1\njump 3\n", "script.txt:2: unknown command 'jump'"},
        BadScript{"TapWithOneNumber", "# x\ntap 10\n", "script.txt:2: tap needs X Y"},
        BadScript{"TapOffTheCanvas", "tap 700 10\n", "script.txt:1: tap needs X from 0 to 640"},
        BadScript{"NegativeFrames", "frames -1\n", "script.txt:1: frames needs a whole number"},
        BadScript{"FractionOfAFrame", "frames 1.5\n", "script.txt:1: frames needs a whole number"},
        BadScript{"WaitForAWord", "wait soon\n", "script.txt:1: wait needs SECONDS"},
        BadScript{"AwayNegative", "away -5\n", "script.txt:1: away needs SECONDS"},
        BadScript{"HostWithoutCode", "host\n", "script.txt:1: host needs a whole-number CODE"},
        BadScript{"ScreenshotNotPng", "screenshot a.jpg\n",
                  "script.txt:1: screenshot needs one FILE.png"},
        BadScript{"BackWithAnArgument", "\n\nback twice\n",
                  "script.txt:3: back takes no arguments"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeadlessHost, BadCommandLineExitsWith2) {
  EXPECT_EQ(run("quit\n", "--seed many").exitCode, 2);
  EXPECT_EQ(run("quit\n", "--bogus").exitCode, 2);
}

TEST_F(HeadlessHost, ScreenshotThatCannotBeWrittenStopsTheRun) {
  const RunResult result = run("frames 2\nscreenshot missing/dir/shot.png\nquit\n");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_NE(result.err.find("script.txt:2:"), std::string::npos) << result.err;
}

}  // namespace
