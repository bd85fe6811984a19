// Wall clock through one replaceable source; tests and the headless runner drive a virtual clock.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {

class ClockSource {
 public:
  virtual ~ClockSource() = default;
  virtual std::int64_t nowMicros() const = 0;  // microseconds since the Unix epoch
};

class SystemClock : public ClockSource {
 public:
  std::int64_t nowMicros() const override;
};

class VirtualClock : public ClockSource {
 public:
  explicit VirtualClock(std::int64_t startMicros = 0) : now_(startMicros) {}
  std::int64_t nowMicros() const override { return now_; }
  void setMicros(std::int64_t micros) { now_ = micros; }
  void setSeconds(std::int64_t seconds) { now_ = seconds * 1000000; }
  void advanceMicros(std::int64_t micros) { now_ += micros; }
  void advanceSeconds(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1e6); }

 private:
  std::int64_t now_;
};

struct WallTime {
  std::int64_t seconds;
  std::int64_t microseconds;  // 0..999999
};

namespace clock {
void setSource(std::shared_ptr<ClockSource> source);  // null: the system clock
ClockSource& source();
WallTime now();
std::int64_t nowSeconds();
std::int64_t nowMicros();
}  // namespace clock

}  // namespace engine
