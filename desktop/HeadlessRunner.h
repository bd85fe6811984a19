// Runs a parsed script on a launched headless host. Each event command runs one frame
// after it; the run ends at quit, when the game ends its loop, at the script's end or at a
// command that cannot be carried out, and the last two end the game as quit does.
#pragma once

#include <string>
#include <vector>

#include "desktop/Script.h"

class DesktopHost;

// The process exit code: 0, or 2 when a command cannot be carried out (reported with
// the script name and line).
int runHeadless(DesktopHost& host, const std::vector<ScriptCommand>& commands,
                const std::string& scriptName);
