/*
 * Carries out parsed script commands one at a time on a launched host, turning them into touches,
 * keys, lifecycle calls, clock moves or frames. The run function handles a single command and
 * returns an error text, empty on success; runHeadless loops over the script and stops at the
 * first error. Events end with one host frame, so the game has processed them before the next
 * command, while the other commands return early. Pixels are drawn on demand into a renderer local
 * to runHeadless, so the pixel source that refers to it must be removed before that function
 * returns.
 */
#include "desktop/HeadlessRunner.h"

#include <cmath>
#include <cstdint>
#include <iostream>
#include <string>

#include "desktop/DesktopHost.h"
#include "desktop/HostOptions.h"
#include "engine/engine.h"
#include "engine/sdl/software_renderer.h"

namespace {

// Shared by down, move and up, so that these separate commands make up one continuous touch.
constexpr int kTouchId = 0;
constexpr int kExitOk = 0;

using Kind = ScriptCommand::Kind;

// Nothing is drawn frame by frame headless: a screenshot or a screen capture draws the
// frame it reads.
void drawFrame(engine::sdl::SoftwareRenderer& renderer) {
  renderer.render(engine::buildDrawList(engine::Director::getInstance()->getRunningScene()));
}

// As when the app is closed: the background handler saves, then the main loop ends.
void quit(DesktopHost& host) {
  host.application()->applicationDidEnterBackground();
  engine::Director::getInstance()->end();
}

// Carries out one command; "" when done, else why it could not be.
std::string run(DesktopHost& host, engine::sdl::SoftwareRenderer& renderer,
                const ScriptCommand& command) {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  engine::Application* application = host.application();
  const engine::point at(command.x, command.y);
  const bool movesClock = command.kind == Kind::away || command.kind == Kind::clock;
  // Checked before the switch, so an away that goes too far fails before the background handler
  // has run. With the clock at 2147483600, "clock 60" is refused, as 2147483660 is past
  // 2147483647.
  if (movesClock && !host.canAdvanceClock(command.seconds)) {
    return "the clock would pass its limit, " + std::to_string(kClockLimitSeconds) +
           " (2038-01-19 03:14:07 UTC)";
  }
  switch (command.kind) {
    case Kind::frames:
      for (int i = 0; i < command.count && !host.ended(); ++i) host.runFrame();
      return "";
    case Kind::wait: {
      const double interval = engine::Director::getInstance()->getAnimationInterval();
      // Rounds to the nearest frame: at an interval of 1/60 s, 0.5 s gives 30 frames and 0.005 s
      // gives none.
      const long frames = std::lround(command.seconds / interval);
      for (long i = 0; i < frames && !host.ended(); ++i) host.runFrame();
      return "";
    }
    case Kind::tap:
      // No frame passes between the two events; a press that lasts needs down, wait and up.
      events->dispatchTouchBegan(kTouchId, at);
      events->dispatchTouchEnded(kTouchId, at);
      break;
    case Kind::down:
      events->dispatchTouchBegan(kTouchId, at);
      break;
    case Kind::move:
      events->dispatchTouchMoved(kTouchId, at);
      break;
    case Kind::up:
      events->dispatchTouchEnded(kTouchId, at);
      break;
    case Kind::back:
      events->dispatchKeyPressed(engine::KeyCode::KEY_BACK);
      events->dispatchKeyReleased(engine::KeyCode::KEY_BACK);
      break;
    case Kind::background:
      application->applicationDidEnterBackground();
      break;
    case Kind::foreground:
      application->applicationWillEnterForeground();
      break;
    case Kind::away:
      application->applicationDidEnterBackground();
      // The clock moves between the two handlers, so the game leaves at the old time and returns
      // at the new one.
      host.advanceClock(command.seconds);
      application->applicationWillEnterForeground();
      break;
    case Kind::clock:
      host.advanceClock(command.seconds);
      return "";
    case Kind::host:
      host.deliverHostCode(command.count);
      break;
    case Kind::screenshot:
      drawFrame(renderer);
      return renderer.saveScreenshot(command.file) ? ""
                                                   : "cannot write the screenshot " + command.file;
    case Kind::dump:
      host.dumpSettings();
      return "";
    case Kind::quit:
      quit(host);
      return "";
  }
  host.runFrame();
  return "";
}

}  // namespace

int runHeadless(DesktopHost& host, const std::vector<ScriptCommand>& commands,
                const std::string& scriptName) {
  const engine::Size canvas = engine::Director::getInstance()->getWinSize();
  engine::sdl::SoftwareRenderer renderer(static_cast<int>(canvas.width),
                                         static_cast<int>(canvas.height));
  engine::Renderer* frames = engine::Renderer::getInstance();
  frames->setPixelSource([&renderer](int x, int y, int width, int height, std::uint8_t* out) {
    drawFrame(renderer);
    renderer.readFramePixels(x, y, width, height, out);
  });
  int exitCode = kExitOk;
  for (const ScriptCommand& command : commands) {
    // Ending early leaves the exit code at 0, unlike a command that fails below.
    if (host.ended()) {
      std::cerr << "desktop: the game ended its main loop before " << scriptName << ":"
                << command.line << "; the rest of the script is skipped\n";
      break;
    }
    if (const std::string problem = run(host, renderer, command); !problem.empty()) {
      std::cerr << scriptName << ":" << command.line << ": " << problem << "\n";
      exitCode = kExitBadInput;
      break;
    }
  }
  // Skipped after a quit command, which has already run the background handler. A failed command
  // also gets here, so the game still saves.
  if (!host.ended()) quit(host);  // what the last frames changed is saved
  frames->setPixelSource(nullptr);
  return exitCode;
}
