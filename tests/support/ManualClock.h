// @file Fixes the device clock for a test, lets the test move it, and restores system time at the end.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/DeviceClock.h"
#include "tests/support/ScopedTimeZone.h"

namespace testsupport {

class ManualClock {
 public:
  // 2020-01-01 00:00:00 UTC.
  static constexpr int64_t kDefaultTime = 1577836800;

  explicit ManualClock(int64_t seconds = kDefaultTime, int64_t microseconds = 0);
  ~ManualClock();
  ManualClock(const ManualClock&) = delete;
  ManualClock& operator=(const ManualClock&) = delete;

  void set(int64_t seconds, int64_t microseconds = 0);
  // Moves the wall clock and the steady counter.
  void advance(double seconds);
  engine::DeviceClock::Time now() const;
  uint64_t steadyMillis() const;

  // Sets TZ for the rest of this clock's life; the earlier zone comes back at its end.
  void setTimeZone(const std::string& name);

 private:
  std::unique_ptr<ScopedTimeZone> m_zone;
};

}  // namespace testsupport
