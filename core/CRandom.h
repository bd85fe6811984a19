// The game's only random source: a Mersenne Twister seeded from the random device.
// Tests seed it or script the next draws; scripted draws are used before the generator.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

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

 private:
  std::mt19937 generator;
  std::deque<int> scriptedInts;
  std::deque<float> scriptedFloats;
  std::size_t drawCount = 0;
};
