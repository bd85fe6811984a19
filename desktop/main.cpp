// The desktop host: plays the game in a window, or runs a script headless.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <system_error>
#include <thread>

#include "desktop/DesktopHost.h"
#include "desktop/HeadlessRunner.h"
#include "desktop/HostOptions.h"
#include "desktop/Script.h"
#include "engine/engine.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/sdl_window.h"
#include "engine/sdl/software_renderer.h"

namespace {

// For trouble with the surroundings, such as no display or no home folder; bad arguments and
// scripts give kExitBadInput.
constexpr int kExitFailure = 1;
constexpr int kIdleWaitMs = 100;  // while minimised

int runWindowed(DesktopHost& host) {
  engine::Director* director = engine::Director::getInstance();
  const engine::Size canvas = director->getWinSize();
  std::string error;
  auto window = engine::sdl::SdlWindow::open("Candy Shop", static_cast<int>(canvas.width),
                                             static_cast<int>(canvas.height), &error);
  // Returns before launch, so the game never starts without a window.
  if (!window) {
    std::cerr << "desktop: no display (" << error
              << "); run headless with --headless --script FILE\n";
    return kExitFailure;
  }
  // When no audio device opens, the player keeps the backend it has and the game still runs.
  if (auto audio = engine::sdl::SdlAudio::open()) {
    engine::AudioPlayer::getInstance()->setBackend(std::move(audio));
  }
  engine::sdl::SoftwareRenderer renderer(static_cast<int>(canvas.width),
                                         static_cast<int>(canvas.height));
  engine::Renderer* frames = engine::Renderer::getInstance();
  // Reads what the renderer already holds, as the loop below keeps passing it to the window for
  // each frame; the headless runner has to draw first.
  frames->setPixelSource([&renderer](int x, int y, int width, int height, std::uint8_t* out) {
    renderer.readFramePixels(x, y, width, height, out);
  });
  host.launch();
  while (!director->isEnded()) {
    // Taken before events and drawing, so the sleep covers just the rest of the interval: at 1/60
    // s, a frame that took 10 ms sleeps about 6.7 ms. After a slow frame the deadline has passed,
    // the sleep returns at once and the lost time is not made up.
    const auto start = std::chrono::steady_clock::now();
    if (!window->pollEvents()) {
      host.application()->applicationDidEnterBackground();  // saves, as when the app is closed
      break;
    }
    if (!window->runFrame(renderer, kIdleWaitMs)) continue;  // minimised: nothing drawn
    const auto frame = std::chrono::duration<double>(director->getAnimationInterval());
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frame));
  }
  // The engine's singletons outlive this function, so they must let go of the local renderer and
  // window before those are destroyed.
  frames->setPixelSource(nullptr);
  director->setRenderBackend(nullptr);
  engine::AudioPlayer::getInstance()->setBackend(nullptr);  // closes the device before SDL goes
  return 0;
}

int runScript(DesktopHost& host, const std::string& path) {
  std::error_code folder;
  // On some systems a folder opens as a stream and reads as empty, which would pass for an empty
  // script. With the error code, a missing path gives false instead of throwing and is reported by
  // the open check below.
  if (std::filesystem::is_directory(path, folder)) {
    std::cerr << "desktop: the script " << path << " is a folder, not a file\n";
    return kExitBadInput;
  }
  std::ifstream file(path);
  if (!file) {
    std::cerr << "desktop: cannot read the script " << path << "\n";
    return kExitBadInput;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::vector<ScriptCommand> commands;
  ScriptError error;
  // The whole script is parsed before launch, so a mistake on its last line is reported without
  // the game having started.
  if (!parseScript(text.str(), &commands, &error)) {
    std::cerr << path << ":" << error.line << ": " << error.message << "\n";
    return kExitBadInput;
  }
  host.launch();
  return runHeadless(host, commands, path);
}

// 0 when the save has a folder (--data made absolute and created, or the user's data
// folder); else the exit code, after a one-line message.
int prepareDataFolder(HostOptions& options) {
  namespace fs = std::filesystem;
  if (options.dataDir.empty()) {
    // Only checks that a default folder exists; dataDir stays empty, which tells the host to use
    // it.
    if (!engine::FileUtils::defaultWritablePath().empty()) return 0;
    std::cerr << "candyshop: no home folder for the save (HOME is unset and the password "
                 "database has none for this user); pass --data DIR\n";
    return kExitFailure;
  }
  std::error_code error;
  const fs::path folder = fs::absolute(options.dataDir, error);
  if (error) {
    std::cerr << "candyshop: --data " << options.dataDir
              << " is relative to a working folder that cannot be read (" << error.message()
              << ")\n";
    return kExitBadInput;
  }
  fs::create_directories(folder, error);
  // The result of create_directories is no help here, as it is also false for a folder that
  // already exists; the error code and this test decide instead.
  if (error || !fs::is_directory(folder, error)) {
    std::cerr << "candyshop: --data " << options.dataDir << " cannot be made a folder ("
              << (error ? error.message() : "it is a file") << ")\n";
    return kExitBadInput;
  }
  // Resolves dots in the path: from /games/candy, "--data ../save" becomes /games/candy/../save
  // and then /games/save.
  options.dataDir = folder.lexically_normal().string();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  HostOptions options;
  std::string error;
  if (!parseHostOptions(argc, argv, &options, &error)) {
    std::cerr << "candyshop: " << error << "; see candyshop --help\n";
    return kExitBadInput;
  }
  // Answered before the data folder is prepared, so asking for help creates nothing.
  if (options.help) {
    std::cout << hostUsage();
    return 0;
  }
  // Runs before the host is built, because it rewrites dataDir in the options the host receives.
  // Zero means success; other values are the exit code.
  if (const int failure = prepareDataFolder(options)) return failure;
  DesktopHost host(options, std::cout);
  return options.headless ? runScript(host, options.script) : runWindowed(host);
}
