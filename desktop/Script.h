// Headless scripts: one command a line; blank lines are skipped, and a word that starts
// with '#' starts a comment that runs to the line's end.
#pragma once

#include <string>
#include <vector>

struct ScriptCommand {
  enum class Kind {
    frames,      // frames N
    wait,        // wait SECONDS (as frames)
    tap,         // tap X Y: down and up
    down,        // down X Y
    move,        // move X Y
    up,          // up X Y
    back,        // the Back key
    background,  // the app leaves the screen
    foreground,  // the app returns
    away,        // away SECONDS: background, clock forward, foreground
    clock,       // clock SECONDS: clock forward only
    host,        // host CODE: the host's numeric callback
    screenshot,  // screenshot FILE.png
    dump,        // the stored settings as key=value
    quit,        // the app closes (saving first)
  };
  Kind kind = Kind::frames;
  int line = 0;
  int count = 0;       // frames, host code
  double seconds = 0;  // wait, away, clock
  float x = 0, y = 0;  // design units
  std::string file;    // screenshot
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses every line; stops at the first bad one (false, with its line and what is wrong).
bool parseScript(const std::string& text, std::vector<ScriptCommand>* commands, ScriptError* error);
