// @file Small platform services: vibration, keep-screen-on, the push service's tags and events,
// analytics and device figures.
#pragma once

class VibrationUtil {
 public:
  // A short vibration (100 ms) when a gacha card opens.
  static void gachaVibration();
};

class AppIdle {
 public:
  // Keeps the screen on while set.
  static void setAppIdle(bool keep);
};

class GrowthpushSupport_ {
 public:
  static void setTagGrowthpush(const char* name);
  // The Java side receives (value, name).
  static void setTagGrowthpush(const char* name, const char* value);
  static void trackEventGrowthpush(const char* name);
  static void trackEventGrowthpush(const char* name, const char* value);
};

class GASupport {
 public:
  static void trackEvent(const char* /*category*/, const char* /*action*/, const char* /*label*/, int /*value*/) {}
};

class PlatformUtil {
 public:
  static int getAppVersion() { return 0; }
  static int getOsVersion() { return 0; }
  static int getFreeMemorySize() { return 0; }
  static int getResidentMemorySize() { return 0; }
};
