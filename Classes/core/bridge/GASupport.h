// @file Analytics events, which this build does not send.
#pragma once

class GASupport {
 public:
  static void trackEvent(const char* /*category*/, const char* /*action*/, const char* /*label*/, int /*value*/) {}
};
