// @file The fever count-down: remaining seconds on the game clock and their "MM:SS" text.
#pragma once

#include <string>

class WishFeverClock {
 public:
  enum class Tick { Unchanged, Shown, Ended };

  static long remaining(long end, long now) { return end > now ? end - now : 0; }
  // "%02d:%02d" of the whole minutes and the seconds; false (text untouched) above 99 minutes.
  static bool text(long seconds, std::string* out);

  // A tick with the seconds now remaining: shown when they went down, ended at 0 (also when the
  // count-down starts at 0); the value is kept as the last one whichever way it moved.
  Tick tick(long remainingSeconds);
  long last() const { return m_last; }

 private:
  long m_last { 0 };  // 0 until the first tick
};
