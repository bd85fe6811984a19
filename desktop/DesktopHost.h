// Stands in for the phone's host: wires the engine to the desktop (assets, stored settings,
// clock, log), answers the library's host commands by printing them, creates the
// application through the library's entry hook and hands it the host's events.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "desktop/HostOptions.h"
#include "engine/clock.h"

namespace engine {
class Application;
}

class DesktopHost final {
 public:
  // Headless hosts run on a virtual clock and complete image loads at the next frame.
  DesktopHost(const HostOptions& options, std::ostream& out);
  ~DesktopHost();
  DesktopHost(const DesktopHost&) = delete;
  DesktopHost& operator=(const DesktopHost&) = delete;

  void launch();  // the entry hook, then the application's launch
  engine::Application* application() const { return application_; }

  // Headless: one frame of the nominal interval on the virtual clock.
  void runFrame();
  void advanceClock(double seconds);           // headless only
  bool canAdvanceClock(double seconds) const;  // false when it would pass kClockLimitSeconds
  void deliverHostCode(int code);              // through the library's exported callback
  void dumpSettings();                         // every stored key as key=value
  bool ended() const;                          // the game ended the engine's main loop

 private:
  std::ostream& out_;
  std::shared_ptr<engine::VirtualClock> clock_;  // headless only
  engine::Application* application_ = nullptr;   // lives until the process ends
};
