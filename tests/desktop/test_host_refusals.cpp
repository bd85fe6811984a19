// The built desktop host refuses what it cannot carry out (bad command lines and scripts, no
// display, no home folder) with one line and an exit code, and echoes script text safely.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "desktop/candyshop_run.h"

namespace {

// The single quotes are for the shell, so a path with spaces stays one word.
constexpr const char* kBinary = "'" CANDYSHOP_BINARY "'";
constexpr uid_t kUserWithoutEntry = 4242424;  // no password database entry on test machines

// Counts newline characters, so an unfinished last line is not counted: "a\nb" gives 1.
long lines(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

TEST_F(HeadlessHost, ARelativeDataFolderFromADeletedWorkingFolderIsBadInput) {
  std::ofstream(dir / "script.txt") << "quit\n";
  // The shell deletes the folder it stands in, so "data" has no readable path to be joined to. The
  // script is given by its absolute path to keep the data folder the only problem.
  const RunResult result =
      runShell("mkdir gone && cd gone && rmdir ../gone && " + std::string(kBinary) +
               " --headless --script '" + (dir / "script.txt").string() + "' --data data");
  EXPECT_EQ(result.exitCode, 2);
  // rfind from position 0 is a prefix test; the system's reason inside the brackets is left
  // unchecked.
  EXPECT_EQ(result.err.rfind("candyshop: --data data is relative to a working folder that "
                             "cannot be read (",
                             0),
            0u)
      << result.err;
  EXPECT_EQ(lines(result.err), 1);
}

TEST_F(HeadlessHost, AScriptThatIsAFolderIsBadInput) {
  // The later --script replaces script.txt, and "." is the test folder itself.
  const RunResult result = run("quit\n", "--script .");
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(result.err, "desktop: the script . is a folder, not a file\n");
}

TEST_F(HeadlessHost, AnUnknownCommandIsQuotedPrintablyAndCut) {
  // The first script needs its length of 14 because it holds a zero byte, where a plain C string
  // would end. Control bytes come back as \x1b and \x00, and the backslash and quote are escaped.
  // The 40 and 41 byte rows pin the cut: 40 bytes are quoted whole, 41 lose one and gain the total
  // size.
  const struct {
    std::string script;
    std::string err;
  } cases[] = {
      {std::string("jump\x1b[31m\0x\\'\n", 14),
       "script.txt:1: unknown command 'jump\\x1b[31m\\x00x\\\\\\''\n"},
      {std::string(20 << 20, 'a') + "\n",
       "script.txt:1: unknown command '" + std::string(40, 'a') + "...' (20971520 bytes)\n"},
      {std::string(40, 'b') + "\n",
       "script.txt:1: unknown command '" + std::string(40, 'b') + "'\n"},
      {std::string(41, 'b') + "\n",
       "script.txt:1: unknown command '" + std::string(40, 'b') + "...' (41 bytes)\n"},
  };
  for (const auto& c : cases) {
    const RunResult result = run(c.script);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err, c.err);
  }
}

TEST_F(HeadlessHost, AClockCommandThatWouldPassTheClockLimitIsRefused) {
  const struct {
    const char* script;
    const char* err;
  } cases[] = {
      {"clock 3648\ndump\n", "script.txt:1: "},
      {"clock 3647\nframes 1\naway 1\ndump\n", "script.txt:3: "},  // up to the limit is fine
  };
  for (const auto& c : cases) {
    const RunResult result = run(c.script, "--clock 2147480000");
    EXPECT_EQ(result.exitCode, 2);
    const std::string refusal = std::string("\n") + c.err +
                                "the clock would pass its limit, 2147483647 (2038-01-19 "
                                "03:14:07 UTC)\n";
    // Without this stop, a shorter stderr would make the unsigned subtraction below wrap and
    // substr throw.
    ASSERT_GE(result.err.size(), refusal.size());
    EXPECT_EQ(result.err.substr(result.err.size() - refusal.size()), refusal);  // the last line
    // Dump lines have the form key=value, so an output without '=' holds no dump.
    EXPECT_EQ(result.out.find('='), std::string::npos) << "the dump ran";
  }
}

TEST_F(HeadlessHost, WindowedWithoutADisplaySaysSoAndHowToRunHeadless) {
  if (std::filesystem::exists("/dev/dri")) GTEST_SKIP() << "SDL may find a console display";
  // run() would set the offscreen driver, so the command is built by hand with the display
  // variables removed. If a window did open, timeout would end the host after 60 s with code 124,
  // failing the check for 1.
  const RunResult result = runShell(
      "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "
      "timeout 60 " +
      std::string(kBinary) + " --data data");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_NE(result.err.find("desktop: no display ("), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("); run headless with --headless --script FILE\n"), std::string::npos)
      << result.err;
}

TEST_F(HeadlessHost, WithNoHomeFolderAtAllTheSaveIsRefused) {
  // Only root may switch to another user id with setpriv.
  if (geteuid() != 0) GTEST_SKIP() << "needs root to run as a user without an entry";
  if (getpwuid(kUserWithoutEntry)) GTEST_SKIP() << "the test's user has an entry here";
  std::ofstream(dir / "script.txt") << "quit\n";
  const std::string user = std::to_string(kUserWithoutEntry);
  // With no --data, no HOME, no XDG_DATA_HOME and a user id without an entry, nothing is left to
  // give a save folder. setpriv requires a choice about supplementary groups when it changes the
  // group id, hence --clear-groups.
  const RunResult result =
      runShell("setpriv --reuid=" + user + " --regid=" + user +
               " --clear-groups env -u HOME -u XDG_DATA_HOME SDL_AUDIODRIVER=dummy " + kBinary +
               " --headless --script script.txt");
  EXPECT_EQ(result.exitCode, 1);
  EXPECT_EQ(result.err,
            "candyshop: no home folder for the save (HOME is unset and the password database "
            "has none for this user); pass --data DIR\n");
}

}  // namespace
