/*
 * Parses script text line by line into commands. The first word of a line picks a row in the
 * syntax table, and the remaining words are checked against the argument shape in that row.
 * Problems travel as text, empty meaning none, until parseScript adds the line number. Commands
 * read before a bad line stay in the caller's vector, so its contents count only when parseScript
 * returns true.
 */
#include "desktop/Script.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

#include "core/Common.h"
#include "desktop/Quoted.h"

namespace {

constexpr int kMaxWaitSeconds = 3600;               // one hour of frames
// Comes to 315360000, which fits a 32-bit int; leap days are not counted.
constexpr int kMaxClockSeconds = 10 * 365 * 86400;  // ten years
constexpr int kMaxFrames = 1000000;

using Kind = ScriptCommand::Kind;

// Kept apart from Kind so that commands of the same form share one check, as tap, down, move and
// up do.
enum class Arguments { none, count, seconds, point, code, file };

struct Syntax {
  Kind kind;
  Arguments arguments;
};

// Built on the first call. A new command needs a row here as well as a case in the headless
// runner's switch.
const std::map<std::string, Syntax>& syntaxes() {
  static const std::map<std::string, Syntax> table = {
      {"frames", {Kind::frames, Arguments::count}},
      {"wait", {Kind::wait, Arguments::seconds}},
      {"tap", {Kind::tap, Arguments::point}},
      {"down", {Kind::down, Arguments::point}},
      {"move", {Kind::move, Arguments::point}},
      {"up", {Kind::up, Arguments::point}},
      {"back", {Kind::back, Arguments::none}},
      {"background", {Kind::background, Arguments::none}},
      {"foreground", {Kind::foreground, Arguments::none}},
      {"away", {Kind::away, Arguments::seconds}},
      {"clock", {Kind::clock, Arguments::seconds}},
      {"host", {Kind::host, Arguments::code}},
      {"screenshot", {Kind::screenshot, Arguments::file}},
      {"dump", {Kind::dump, Arguments::none}},
      {"quit", {Kind::quit, Arguments::none}},
  };
  return table;
}

bool toNumber(const std::string& text, double* value) {
  if (text.empty()) return false;
  char* end = nullptr;
  *value = std::strtod(text.c_str(), &end);
  // strtod also accepts "inf" and "nan" and turns "1e999" into infinity; the finite check refuses
  // all three. The value is written even when the result is false.
  return *end == '\0' && std::isfinite(*value);
}

bool toInteger(const std::string& text, double low, double high, int* value) {
  double number = 0;
  // Going through double lets "1e3" and "5.0" pass as whole numbers while "2.5" fails. The range
  // must be checked before the cast below, since converting a double that doesn't fit an int is
  // undefined.
  if (!toNumber(text, &number) || number != std::floor(number) || number < low || number > high)
    return false;
  *value = static_cast<int>(number);
  return true;
}

// A whole-numbered limit as a message shows it: 1136, never 1.136e+03.
std::string whole(float number) {
  return std::to_string(std::lround(number));
}

// "" when the arguments are good, else what is wrong with them.
std::string readArguments(const std::string& name, Arguments arguments,
                          const std::vector<std::string>& args, ScriptCommand* command) {
  switch (arguments) {
    case Arguments::none:
      return args.empty() ? "" : name + " takes no arguments";
    case Arguments::count:
      if (args.size() != 1 || !toInteger(args[0], 0, kMaxFrames, &command->count))
        return name + " needs a whole number of frames from 0 to " + std::to_string(kMaxFrames);
      return "";
    case Arguments::seconds: {
      // Relies on the caller having set the kind already. A wait is played out as frames, so its
      // limit is far lower than for away and clock, which just move the clock.
      const int limit = command->kind == Kind::wait ? kMaxWaitSeconds : kMaxClockSeconds;
      if (args.size() != 1 || !toNumber(args[0], &command->seconds) || command->seconds < 0 ||
          command->seconds > limit)
        return name + " needs SECONDS from 0 to " + std::to_string(limit);
      return "";
    }
    case Arguments::point: {
      double x = 0, y = 0;
      if (args.size() != 2 || !toNumber(args[0], &x) || !toNumber(args[1], &y))
        return name + " needs X Y in design units";
      if (x < 0 || x > designWidth || y < 0 || y > designHeight)
        return name + " needs X from 0 to " + whole(designWidth) + " and Y from 0 to " +
               whole(designHeight);
      command->x = static_cast<float>(x);
      command->y = static_cast<float>(y);
      return "";
    }
    case Arguments::code:
      if (args.size() != 1 || !toInteger(args[0], -2147483648.0, 2147483647.0, &command->count))
        return name + " needs a whole-number CODE";
      return "";
    case Arguments::file: {
      const std::string png = ".png";
      // The size test comes first, so the subtraction below can't wrap on a short name. It also
      // refuses a bare ".png"; the comparison is case-sensitive, so "a.PNG" fails.
      if (args.size() != 1 || args[0].size() <= png.size() ||
          args[0].compare(args[0].size() - png.size(), png.size(), png) != 0)
        return name + " needs one FILE.png";
      command->file = args[0];
      return "";
    }
  }
  return "";
}

}  // namespace

bool parseScript(const std::string& text, std::vector<ScriptCommand>* commands,
                 ScriptError* error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::istringstream words(line);
    std::string name;
    if (!(words >> name) || name[0] == '#') continue;
    std::vector<std::string> args;
    // "tap 10 20 # shop" yields the arguments 10 and 20. A '#' inside a word is kept, and file
    // names can't contain spaces.
    for (std::string word; words >> word && word[0] != '#';) args.push_back(word);
    const auto syntax = syntaxes().find(name);
    if (syntax == syntaxes().end()) {
      *error = {number, "unknown command " + quoted(name)};
      return false;
    }
    ScriptCommand command;
    command.kind = syntax->second.kind;
    command.line = number;
    const std::string problem = readArguments(name, syntax->second.arguments, args, &command);
    if (!problem.empty()) {
      *error = {number, problem};
      return false;
    }
    commands->push_back(command);
  }
  return true;
}
