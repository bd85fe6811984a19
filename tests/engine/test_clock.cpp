/*
 * Puts a virtual clock behind engine::clock and checks how its microseconds split into seconds and
 * a remainder.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "engine/clock.h"

namespace {

TEST(ClockTest, VirtualSourceDrivesSecondsAndMicroseconds) {
  const struct {
    std::int64_t micros;
    std::int64_t seconds;
    std::int64_t microseconds;
  } kCases[] = {
      {1800000000'250000, 1800000000, 250000},
      {0, 0, 0},
      {-1, -1, 999999},  // before the epoch the microseconds stay in 0..999999
  };
  auto clock = std::make_shared<engine::VirtualClock>();
  engine::clock::setSource(clock);
  for (const auto& c : kCases) {
    clock->setMicros(c.micros);
    EXPECT_EQ(engine::clock::now().seconds, c.seconds) << c.micros;
    EXPECT_EQ(engine::clock::now().microseconds, c.microseconds) << c.micros;
    EXPECT_EQ(engine::clock::nowMicros(), c.micros);
  }
  clock->setSeconds(100);
  clock->advanceSeconds(1.5);
  // 100 s and 1.5 s make 101500000 microseconds: 101 whole seconds and 500000 left over.
  EXPECT_EQ(engine::clock::nowSeconds(), 101);
  EXPECT_EQ(engine::clock::now().microseconds, 500000);
  // The source is global; null restores the system clock, so later tests do not read this one.
  engine::clock::setSource(nullptr);
  EXPECT_GT(engine::clock::nowSeconds(), 1600000000);  // the system clock again
}

}  // namespace
