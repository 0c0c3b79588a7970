// @file The digits of the battle replay's numbers: which places show, where the row sits and
// which count timeline a change runs.
#pragma once

#include <string>
#include <vector>

class PvpNumberDigits {
 public:
  // The digits shown of `value` over at most `places` places, the ones first: the ones always,
  // each higher place while value > 10^k - 1. Higher places than `places` are left off. A
  // negative value counts by its magnitude.
  static std::vector<int> digits(long long value, int places);
  // The x of the damage and heal digit row for that many digits (1..8; clamped).
  static float damageListX(int digitCount);
  // "CountUp_0" .. "CountUp_00000000" for a rise, "CountDown_..." for a fall, by the digits of
  // |delta| (8 at most); "Default Timeline" for 0.
  static std::string countTimeline(long long delta);
};
