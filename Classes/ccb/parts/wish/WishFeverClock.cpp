// @file The fever count-down.
#include "Classes/ccb/parts/wish/WishFeverClock.h"

#include <cstdio>

namespace {
constexpr long kMaxMinutes = 99;
}  // namespace

bool WishFeverClock::text(long seconds, std::string* out) {
  if (seconds < 0) seconds = 0;
  const long minutes = seconds / 60;
  if (minutes > kMaxMinutes || !out) return false;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%02ld:%02ld", minutes, seconds % 60);
  *out = buffer;
  return true;
}

WishFeverClock::Tick WishFeverClock::tick(long remainingSeconds) {
  Tick result = Tick::Unchanged;
  if (remainingSeconds < m_last) result = Tick::Shown;
  // An end that is already past when the count-down starts ends it too.
  if (remainingSeconds <= 0) result = Tick::Ended;
  m_last = remainingSeconds;
  return result;
}
