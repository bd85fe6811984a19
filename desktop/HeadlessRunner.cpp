#include "desktop/HeadlessRunner.h"

#include <cmath>
#include <iostream>

#include "desktop/DesktopHost.h"
#include "engine/engine.h"
#include "engine/sdl/software_renderer.h"

namespace {

constexpr int kTouchId = 0;

using Kind = ScriptCommand::Kind;

bool takeScreenshot(const std::string& file) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size canvas = director->getWinSize();
  engine::sdl::SoftwareRenderer renderer(static_cast<int>(canvas.width),
                                         static_cast<int>(canvas.height));
  renderer.render(engine::buildDrawList(director->getRunningScene()));
  return renderer.saveScreenshot(file);
}

// Carries out one command; false when it cannot be done.
bool run(DesktopHost& host, const ScriptCommand& command) {
  engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
  engine::Application* application = host.application();
  const engine::point at(command.x, command.y);
  switch (command.kind) {
    case Kind::frames:
      for (int i = 0; i < command.count && !host.ended(); ++i) host.runFrame();
      return true;
    case Kind::wait: {
      const double interval = engine::Director::getInstance()->getAnimationInterval();
      const long frames = std::lround(command.seconds / interval);
      for (long i = 0; i < frames && !host.ended(); ++i) host.runFrame();
      return true;
    }
    case Kind::tap:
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
      host.advanceClock(command.seconds);
      application->applicationWillEnterForeground();
      break;
    case Kind::clock:
      host.advanceClock(command.seconds);
      return true;
    case Kind::host:
      host.deliverHostCode(command.count);
      break;
    case Kind::screenshot:
      return takeScreenshot(command.file);
    case Kind::dump:
      host.dumpSettings();
      return true;
    case Kind::quit:
      application->applicationDidEnterBackground();  // saves, as when the app is closed
      engine::Director::getInstance()->end();
      return true;
  }
  host.runFrame();
  return true;
}

}  // namespace

int runHeadless(DesktopHost& host, const std::vector<ScriptCommand>& commands,
                const std::string& scriptName) {
  for (const ScriptCommand& command : commands) {
    if (host.ended()) {
      std::cerr << "desktop: the game ended its main loop before " << scriptName << ":"
                << command.line << "; the rest of the script is skipped\n";
      return 0;
    }
    if (!run(host, command)) {
      std::cerr << scriptName << ":" << command.line << ": the command could not be carried out\n";
      return 2;
    }
  }
  return 0;
}
