// @file The device clock and the libc-style time functions.
#include "engine/platform/DeviceClock.h"

#include <chrono>
#include <cmath>

namespace engine {

namespace {
// Supplies wall-clock time and a steady counter, which run on the system's clocks or stand still
// together, and builds libc-style calls on them. While running, each is the system's value plus
// its own offset; while fixed, each is a stored number. Switching modes carries the steady counter
// over, so it does not jump. time(), gettimeofday() and clock() read the shared instance, whereas
// localtime() and mktime() only convert what they are given.
constexpr int64_t kMicrosPerSecond = 1000000;
}

DeviceClock* DeviceClock::getInstance() {
  static DeviceClock clock;
  return &clock;
}

DeviceClock::DeviceClock() : m_steadyOrigin(rawSteadyMicros()) {}

DeviceClock::Time DeviceClock::now() const {
  int64_t micros;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    micros = m_fixed ? m_fixedMicros : systemMicros() + m_offsetMicros;
  }
  // Floor division, so times before the epoch keep microseconds in 0..999999.
  int64_t seconds = micros / kMicrosPerSecond;
  int64_t rest = micros % kMicrosPerSecond;
  // For example, -1500000 divides to -1 with rest -500000, which becomes -2 seconds and 500000
  // microseconds.
  if (rest < 0) {
    rest += kMicrosPerSecond;
    --seconds;
  }
  return Time { seconds, rest };
}

void DeviceClock::setFixedTime(int64_t seconds, int64_t microseconds) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Taken before m_fixed is set, because steadyMicrosLocked() returns the stored value once it is.
  if (!m_fixed) m_fixedSteadyMicros = steadyMicrosLocked();
  m_fixed = true;
  m_fixedMicros = seconds * kMicrosPerSecond + microseconds;
}

void DeviceClock::advance(double seconds) {
  auto micros = static_cast<int64_t>(std::llround(seconds * kMicrosPerSecond));
  // The steady counter keeps microseconds, so many small steps (1/60 s) add up exactly.
  int64_t steadyMicros = micros > 0 ? micros : 0;
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_fixed) {
    m_fixedMicros += micros;
    m_fixedSteadyMicros += static_cast<uint64_t>(steadyMicros);
  } else {
    m_offsetMicros += micros;
    m_steadyOffsetMicros += steadyMicros;
  }
}

void DeviceClock::useSystemTime() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_offsetMicros = 0;
  // A running clock loses only its wall offset; dropping the steady offset too would turn that
  // counter back.
  if (!m_fixed) return;
  // Resume the steady counter at the value it was stopped at.
  m_steadyOffsetMicros = static_cast<int64_t>(m_fixedSteadyMicros) - static_cast<int64_t>(systemSteadyMicros());
  m_fixed = false;
}

bool DeviceClock::isFixed() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_fixed;
}

uint64_t DeviceClock::steadyMillis() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return steadyMicrosLocked() / 1000;
}

uint64_t DeviceClock::steadyMicros() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return steadyMicrosLocked();
}

// The caller holds m_mutex, which is not recursive, so code already under the lock must call this
// and not steadyMicros(). A negative sum is cut to 0, as the unsigned result would otherwise wrap
// to a huge number.
uint64_t DeviceClock::steadyMicrosLocked() const {
  if (m_fixed) return m_fixedSteadyMicros;
  int64_t value = static_cast<int64_t>(systemSteadyMicros()) + m_steadyOffsetMicros;
  return value > 0 ? static_cast<uint64_t>(value) : 0;
}

uint64_t DeviceClock::systemSteadyMicros() const {
  return rawSteadyMicros() - m_steadyOrigin;
}

uint64_t DeviceClock::rawSteadyMicros() {
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(since).count());
}

int64_t DeviceClock::systemMicros() {
  auto since = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::microseconds>(since).count();
}

time_t time(time_t* out) {
  auto seconds = static_cast<time_t>(DeviceClock::getInstance()->now().seconds);
  if (out) *out = seconds;
  return seconds;
}

int gettimeofday(timeval* out, void* /*timezone*/) {
  if (!out) return 0;
  DeviceClock::Time now = DeviceClock::getInstance()->now();
  out->tv_sec = static_cast<time_t>(now.seconds);
  out->tv_usec = static_cast<suseconds_t>(now.microseconds);
  return 0;
}

clock_t clock() {
  uint64_t millis = DeviceClock::getInstance()->steadyMillis();
  // With CLOCKS_PER_SEC at 1000000, as POSIX sets it, 2500 ms gives 2500000 ticks.
  return static_cast<clock_t>(millis * (CLOCKS_PER_SEC / 1000));
}

// Each call overwrites the calling thread's previous result, so copy it to keep it.
tm* localtime(const time_t* seconds) {
  static thread_local tm result;
  if (!seconds) return nullptr;
  // localtime_r need not look at TZ again; tzset makes a changed zone take effect.
  ::tzset();
  return ::localtime_r(seconds, &result);
}

time_t mktime(tm* local) {
  if (!local) return static_cast<time_t>(-1);
  ::tzset();
  // libc also normalises the fields of local in place, so 32 January becomes 1 February.
  return ::mktime(local);
}

}  // namespace engine
