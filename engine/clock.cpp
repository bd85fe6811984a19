/*
 * Reads wall time in microseconds from one shared, replaceable source; the clock functions all go
 * through it, so a new source changes every later reading at once.
 */
#include "engine/clock.h"

#include <chrono>
#include <utility>

namespace engine {

namespace {

constexpr std::int64_t kMicrosPerSecond = 1000000;

std::shared_ptr<ClockSource>& currentSource() {
  static std::shared_ptr<ClockSource> source = std::make_shared<SystemClock>();
  return source;
}

}  // namespace

std::int64_t SystemClock::nowMicros() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

namespace clock {

void setSource(std::shared_ptr<ClockSource> source) {
  // Null becomes a fresh system clock, so source() can dereference without a check.
  currentSource() = source ? std::move(source) : std::make_shared<SystemClock>();
}

ClockSource& source() {
  return *currentSource();
}

WallTime now() {
  const std::int64_t micros = nowMicros();
  // Floor division keeps microseconds in 0..999999 before the epoch too.
  std::int64_t seconds = micros / kMicrosPerSecond;
  std::int64_t rest = micros % kMicrosPerSecond;
  // Division truncates toward zero: -1 gives 0 and -1, which becomes second -1 and 999999
  // microseconds.
  if (rest < 0) {
    rest += kMicrosPerSecond;
    --seconds;
  }
  return {seconds, rest};
}

std::int64_t nowSeconds() {
  return now().seconds;
}

std::int64_t nowMicros() {
  return source().nowMicros();
}

}  // namespace clock

}  // namespace engine
