// The game's only random source: a Mersenne Twister seeded from the random device.
// Tests seed it or script the next draws; scripted draws are used before the generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>
#include <vector>

class CRandom final {
 public:
  CRandom();  // one value from the random device seeds the generator
  explicit CRandom(std::uint32_t seed);

  int GetRandom(int a, int b);        // uniform in [a, b]; a > b logs and gives a
  float GetRandom(float a, float b);  // uniform in [a, b); a > b logs and gives a

  // Test and replay seams.
  void Seed(std::uint32_t seed);
  void PushInt(int value);      // the next int draw returns value, whatever its range
  void PushFloat(float value);  // the next float draw returns value
  void ClearScript();
  std::size_t ScriptedIntsLeft() const { return scriptedInts.size(); }
  std::size_t ScriptedFloatsLeft() const { return scriptedFloats.size(); }
  std::size_t GetDrawCount() const { return drawCount; }  // scripted draws included

  // The form and bounds of every draw while recording, scripted draws included, so a test
  // can hold the ranges and the order of the draws it scripts.
  struct Draw {
    bool isFloat = false;
    double low = 0.0;
    double high = 0.0;
    bool operator==(const Draw& other) const {
      return isFloat == other.isFloat && low == other.low && high == other.high;
    }
  };
  void StartRecording() { recording = true; }
  std::vector<Draw> TakeRecordedDraws();  // and clears them

 private:
  std::mt19937 generator;
  std::deque<int> scriptedInts;
  std::deque<float> scriptedFloats;
  std::size_t drawCount = 0;
  bool recording = false;
  std::vector<Draw> recordedDraws;
};
