// @file The fever count-down.
#include "Classes/ccb/parts/wish/WishFeverClock.h"

#include <cstdio>

namespace {
constexpr long kMaxMinutes = 99;
}  // namespace

bool WishFeverClock::text(long seconds, std::string* out) {
  const long minutes = seconds / 60;
  if (minutes > kMaxMinutes || !out) return false;
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes, seconds % 60);
  *out = buffer;
  return true;
}

WishFeverClock::Tick WishFeverClock::tick(long remainingSeconds) {
  Tick result = Tick::Unchanged;
  if (remainingSeconds < m_last) result = remainingSeconds <= 0 ? Tick::Ended : Tick::Shown;
  m_last = remainingSeconds;
  return result;
}
