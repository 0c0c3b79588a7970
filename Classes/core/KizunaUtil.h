// @file The 24-hour window of a card's bond burst, on the game clock.
#pragma once

#include <string>

class KizunaUtil {
 public:
  // True when at most 86,399 whole seconds have passed since `time` (a time ahead counts too).
  static bool isKizunaBursted(long time);
  // An API time text; an empty one stands for 2000-01-01T00:00:00 (never burst).
  static bool isKizunaBursted(const std::string& text);
  // Seconds from now to `time`; negative once it has passed.
  static long getRestTime(long time);
  static long getRestTime(const std::string& text);
  static long getKizunaBurstedTime(const std::string& text);
};
