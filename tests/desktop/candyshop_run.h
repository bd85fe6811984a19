// Runs the built desktop host headless on a script, in a fresh folder per test.
#pragma once

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

struct RunResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class HeadlessHost : public ::testing::Test {
 protected:
  HeadlessHost() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test->name();  // a table case's name holds a '/'
    std::replace(name.begin(), name.end(), '/', '_');
    dir = std::filesystem::temp_directory_path() /
          ("candyshop_" + name + "_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  ~HeadlessHost() override { std::filesystem::remove_all(dir); }

  // Runs the script in the test folder with its data folder "data"; extra options come last,
  // so a later --clock (or --script) wins.
  RunResult run(const std::string& script, const std::string& extra = "") {
    std::ofstream(dir / "script.txt") << script;
    return runShell("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" CANDYSHOP_BINARY
                    "' --headless --script script.txt --data data --seed 7 --clock 1800000000 " +
                    extra);
  }

  // Runs a shell command line that starts in the test folder; what it prints goes to
  // out.txt and err.txt there, wherever it moves to.
  RunResult runShell(const std::string& commandLine) {
    const std::string folder = dir.string();
    const std::string command = "cd '" + folder + "' && { " + commandLine + "; } > '" + folder +
                                "/out.txt' 2> '" + folder + "/err.txt'";
    const int status = std::system(command.c_str());
    RunResult result;
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = readFile(dir / "out.txt");
    result.err = readFile(dir / "err.txt");
    return result;
  }

  std::filesystem::path dir;
};

// Title (its logo, then the title art), into the game scene, the four opening pages paged
// through.
inline const std::string kToTheShop =
    "frames 240\n"
    "tap 320 300\n"
    "frames 60\n"
    "tap 320 568\nframes 40\n"
    "tap 320 568\nframes 40\n"
    "tap 320 568\nframes 40\n"
    "tap 320 568\nframes 90\n";

// The integer value of key in a dump, or -1.
inline long long dumped(const std::string& out, const std::string& key) {
  const std::size_t at = out.find("\n" + key + "=");
  return at == std::string::npos ? -1 : std::atoll(out.c_str() + at + key.size() + 2);
}
