// Test seams: a headless engine with a virtual clock, in-memory settings, an audio
// recorder and helpers to run frames and inject touches and keys in design units.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio.h"
#include "engine/clock.h"
#include "engine/settings.h"
#include "engine/types.h"

namespace engine::testing {

class TestEngine {
 public:
  // Resets every engine singleton (director, scheduler, dispatcher, caches, file utils,
  // audio, settings) and installs the test backends. The clock starts at startSeconds.
  explicit TestEngine(std::int64_t startSeconds = 1800000000);
  ~TestEngine();  // resets the singletons again and restores the system clock
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;

  VirtualClock& clock() { return *clock_; }
  MemorySettings& settings() { return *settings_; }  // owned by UserDefault
  AudioRecorder& audio() { return *audio_; }         // owned by AudioPlayer

  // Each frame advances the clock by dt, then runs Director::mainLoop(dt).
  void runFrames(int frames, float dt = 1.0f / 60.0f);
  void runSeconds(float seconds, float dt = 1.0f / 60.0f);

  // Touches and keys go through the engine's dispatcher, as the host would send them.
  void touchBegan(const point& p, int id = 0);
  void touchMoved(const point& p, int id = 0);
  void touchEnded(const point& p, int id = 0);
  void tap(const point& p, int id = 0);  // began then ended, no frame in between
  void pressBack();                      // key pressed and released

 private:
  std::shared_ptr<VirtualClock> clock_;
  MemorySettings* settings_ = nullptr;
  AudioRecorder* audio_ = nullptr;
};

}  // namespace engine::testing
