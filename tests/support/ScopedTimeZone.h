// @file Sets the process time zone (TZ) for a test and restores the previous one at the end.
#pragma once

#include <string>

namespace testsupport {

class ScopedTimeZone {
 public:
  // A zone name such as "Asia/Tokyo" or "UTC".
  explicit ScopedTimeZone(const std::string& name);
  ~ScopedTimeZone();
  ScopedTimeZone(const ScopedTimeZone&) = delete;
  ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

 private:
  bool m_hadZone { false };
  std::string m_previous;
};

}  // namespace testsupport
