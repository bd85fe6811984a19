// The desktop host's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

constexpr int kExitBadInput = 2;  // a bad command line or script
// The virtual clock never passes the game's clock limit: 2038-01-19 03:14:07 UTC.
constexpr std::int64_t kClockLimitSeconds = 2147483647;

struct HostOptions {
  bool headless = false;
  std::string script;                 // headless: the script to run
  std::string dataDir;                // stored settings; "" (no --data) = the user's data folder
  std::optional<std::uint32_t> seed;  // the game's random source; none = its own seeding
  std::optional<std::int64_t> clock;  // headless: the virtual clock's start, Unix seconds
  bool help = false;
};

// False with a one-line message naming the bad argument.
bool parseHostOptions(int argc, const char* const* argv, HostOptions* options, std::string* error);
const char* hostUsage();
