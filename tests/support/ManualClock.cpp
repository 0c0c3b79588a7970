// @file The manual device clock for tests.
#include "tests/support/ManualClock.h"

namespace testsupport {

ManualClock::ManualClock(int64_t seconds, int64_t microseconds) {
  set(seconds, microseconds);
}

ManualClock::~ManualClock() {
  engine::DeviceClock::getInstance()->useSystemTime();
}

void ManualClock::set(int64_t seconds, int64_t microseconds) {
  engine::DeviceClock::getInstance()->setFixedTime(seconds, microseconds);
}

void ManualClock::advance(double seconds) {
  engine::DeviceClock::getInstance()->advance(seconds);
}

engine::DeviceClock::Time ManualClock::now() const {
  return engine::DeviceClock::getInstance()->now();
}

uint64_t ManualClock::steadyMillis() const {
  return engine::DeviceClock::getInstance()->steadyMillis();
}

void ManualClock::setTimeZone(const std::string& name) {
  // The earlier override is restored first, so the zone from before this clock comes back.
  m_zone.reset();
  m_zone = std::make_unique<ScopedTimeZone>(name);
}

}  // namespace testsupport
