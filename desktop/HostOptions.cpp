/*
 * Reads the command line into HostOptions in one pass, then checks the rules that involve two
 * options. Those checks wait for the end of the pass, so the options may come in any order, and a
 * repeated one replaces its earlier value. On failure the options may be partly filled and must
 * not be used.
 */
#include "desktop/HostOptions.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "desktop/Quoted.h"

namespace {

bool parseInteger(const std::string& text, long long low, long long high, long long* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  // strtoll reports overflow through errno and never clears it, so an old error would otherwise
  // refuse a good number. The end check below refuses "12x", where parsing stops at the x.
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  *value = parsed;
  return true;
}

}  // namespace

const char* hostUsage() {
  return "usage: candyshop [--data DIR] [--seed N]\n"
         "       candyshop --headless --script FILE [--data DIR] [--seed N] [--clock EPOCH]\n";
}

bool parseHostOptions(int argc, const char* const* argv, HostOptions* options, std::string* error) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so the loop doesn't read
    // it again as an option.
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        *error = arg + " needs a value";
        return false;
      }
      *out = argv[++i];
      return true;
    };
    std::string text;
    long long number = 0;
    if (arg == "--headless") {
      options->headless = true;
    } else if (arg == "--help" || arg == "-h") {
      options->help = true;
    } else if (arg == "--script") {
      if (!value(&options->script)) return false;
    } else if (arg == "--data") {
      if (!value(&options->dataDir)) return false;
      // Refused here because an empty dataDir already means the user's data folder.
      if (options->dataDir.empty()) {
        *error = "--data needs a folder, got ''";
        return false;
      }
    } else if (arg == "--seed") {
      if (!value(&text)) return false;
      if (!parseInteger(text, 0, std::numeric_limits<std::uint32_t>::max(), &number)) {
        *error = "--seed needs a whole number from 0 to 4294967295, got " + quoted(text);
        return false;
      }
      options->seed = static_cast<std::uint32_t>(number);
    } else if (arg == "--clock") {
      if (!value(&text)) return false;
      if (!parseInteger(text, 0, kClockLimitSeconds, &number)) {
        *error = "--clock needs Unix seconds from 0 to 2147483647, got " + quoted(text);
        return false;
      }
      options->clock = number;
    } else {
      *error = "unknown argument " + quoted(arg);
      return false;
    }
  }
  if (options->headless && options->script.empty()) {
    *error = "--headless needs --script FILE";
    return false;
  }
  if (!options->headless && !options->script.empty()) {
    *error = "--script runs headless only: add --headless";
    return false;
  }
  // Tests whether the option was given, not its value, so "--clock 0" counts too.
  if (!options->headless && options->clock) {
    *error = "--clock sets the virtual clock of a headless run: add --headless";
    return false;
  }
  return true;
}
