// @file Time-zone switching for tests.
#include "tests/support/ScopedTimeZone.h"

#include <cstdlib>
#include <ctime>

namespace testsupport {

// Swaps the process-wide TZ variable and calls tzset() so the C library picks it up. Nested
// instances must end in reverse order.
ScopedTimeZone::ScopedTimeZone(const std::string& name) {
  const char* previous = std::getenv("TZ");
  m_hadZone = previous != nullptr;
  // Copied because setenv may invalidate getenv's pointer.
  if (previous) m_previous = previous;
  ::setenv("TZ", name.c_str(), 1);
  ::tzset();
}

ScopedTimeZone::~ScopedTimeZone() {
  if (m_hadZone) {
    ::setenv("TZ", m_previous.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
}

}  // namespace testsupport
