/*
 * Serves int and float draws from one generator unless a scripted value is waiting. A draw is
 * counted, recorded if recording is on, then answered from the front of its own type's queue; only
 * without a script is its range checked.
 */
#include "core/CRandom.h"

#include <cmath>

#include "engine/log.h"

namespace {

constexpr std::uint32_t kDefaultSeed = 5489u;

}  // namespace

CRandom::CRandom() : generator(kDefaultSeed) {
  std::random_device device;
  generator.seed(device());
}

CRandom::CRandom(std::uint32_t seed) : generator(seed) {}

int CRandom::GetRandom(int a, int b) {
  ++drawCount;
  if (recording) recordedDraws.push_back({false, static_cast<double>(a), static_cast<double>(b)});
  if (!scriptedInts.empty()) {
    // Returned without touching the generator, so a scripted draw does not advance the random
    // sequence.
    const int value = scriptedInts.front();
    scriptedInts.pop_front();
    return value;
  }
  if (a > b) {
    engine::log("CRandom: empty int range [%d, %d], giving %d", a, b, a);
    return a;
  }
  return std::uniform_int_distribution<int>(a, b)(generator);
}

float CRandom::GetRandom(float a, float b) {
  ++drawCount;
  if (recording) recordedDraws.push_back({true, a, b});
  if (!scriptedFloats.empty()) {
    const float value = scriptedFloats.front();
    scriptedFloats.pop_front();
    return value;
  }
  // Written as a negation so that a NaN bound also ends here.
  if (!(a <= b)) {
    engine::log("CRandom: empty float range [%g, %g], giving %g", a, b, a);
    return a;
  }
  // When a equals b the result is not below b, and nextafter(b, a) then gives b itself.
  const float value = std::uniform_real_distribution<float>(a, b)(generator);
  // Rounding can land on b itself; the range stays half-open.
  return value < b ? value : std::nextafter(b, a);
}

void CRandom::Seed(std::uint32_t seed) {
  generator.seed(seed);
}

void CRandom::PushInt(int value) {
  scriptedInts.push_back(value);
}

void CRandom::PushFloat(float value) {
  scriptedFloats.push_back(value);
}

void CRandom::ClearScript() {
  scriptedInts.clear();
  scriptedFloats.clear();
}

std::vector<CRandom::Draw> CRandom::TakeRecordedDraws() {
  std::vector<Draw> draws;
  draws.swap(recordedDraws);
  return draws;
}
