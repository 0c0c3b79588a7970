// @file Device figures this build does not measure (each answers 0).
#pragma once

class PlatformUtil {
 public:
  static int getAppVersion() { return 0; }
  static int getOsVersion() { return 0; }
  static int getFreeMemorySize() { return 0; }
  static int getResidentMemorySize() { return 0; }
};
