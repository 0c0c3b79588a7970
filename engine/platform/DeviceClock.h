// @file The device clock: the one source of wall-clock time, settable by tests, and the libc-style
// time functions that game code calls instead of libc's.
#pragma once

#include <sys/time.h>

#include <cstdint>
#include <ctime>
#include <mutex>

namespace engine {

class DeviceClock {
 public:
  struct Time {
    int64_t seconds { 0 };       // since 1970-01-01 00:00:00 UTC
    int64_t microseconds { 0 };  // 0 to 999999
  };

  static DeviceClock* getInstance();

  // Wall-clock time: the system's, or the fixed time while one is set.
  Time now() const;
  // Stops the wall clock at the given time; the steady counter stops with it.
  void setFixedTime(int64_t seconds, int64_t microseconds = 0);
  // Moves the wall clock by `seconds` (may be negative) and the steady counter by the same
  // amount when it is positive; works on the fixed and on the system clock.
  void advance(double seconds);
  // Back to the system's time; the steady counter goes on from where it stood.
  void useSystemTime();
  bool isFixed() const;

  // Milliseconds of a counter that never goes backwards (since the clock was created).
  uint64_t steadyMillis() const;
  // The same counter in microseconds.
  uint64_t steadyMicros() const;

 private:
  DeviceClock();
  uint64_t systemSteadyMicros() const;
  uint64_t steadyMicrosLocked() const;
  static uint64_t rawSteadyMicros();
  static int64_t systemMicros();

  mutable std::mutex m_mutex;
  bool m_fixed { false };
  int64_t m_fixedMicros { 0 };
  // Added to the system's time while the clock runs free.
  int64_t m_offsetMicros { 0 };
  uint64_t m_fixedSteadyMicros { 0 };
  int64_t m_steadyOffsetMicros { 0 };
  uint64_t m_steadyOrigin { 0 };
};

// Drop-in replacements for the libc calls, reading the device clock.
time_t time(time_t* out);
int gettimeofday(timeval* out, void* timezone);
// Processor-time ticks, here taken from the steady counter (CLOCKS_PER_SEC per second).
clock_t clock();
// Local time in the process's time zone (TZ is honoured); the result is per thread.
tm* localtime(const time_t* seconds);
time_t mktime(tm* local);

}  // namespace engine
