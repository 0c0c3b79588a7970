// @file Device figures this build does not measure: each answers 0 unless the host or a test
// sets the memory figures.
#pragma once

class PlatformUtil {
 public:
  static int getAppVersion() { return 0; }
  static int getOsVersion() { return 0; }
  static int getFreeMemorySize() { return s_freeMemorySize; }
  static int getResidentMemorySize() { return s_residentMemorySize; }

  // The figures the two memory queries answer from now on (0 and 0 at start).
  static void setMemorySizes(int freeSize, int residentSize) {
    s_freeMemorySize = freeSize;
    s_residentMemorySize = residentSize;
  }

 private:
  static inline int s_freeMemorySize { 0 };
  static inline int s_residentMemorySize { 0 };
};
