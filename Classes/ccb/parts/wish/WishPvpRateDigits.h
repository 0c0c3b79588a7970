// @file How a bonus rate is written in digit sprites: one or two digits, and below ten a tenths
// digit after a dot when the tenths are not 0.
#pragma once

#include <string>

class WishPvpRateDigits {
 public:
  static constexpr float kAfterXOneDigit = 48.0f;
  static constexpr float kAfterXTwoDigits = 38.0f;

  struct Digits {
    int first { 0 };
    bool showAfter { false };
    int after { 0 };
    float afterX { 0.0f };
    bool showDot { false };
  };

  // From the rate x: t = integer part of x * 10, w = t / 10; a w above 99 is logged and written
  // with its last two digits.
  static Digits fromRate(float rate);
  // The sprite-sheet frame of a digit ("pvp_number_%02d.png") and of the dot.
  static std::string digitFrame(int digit);
  static std::string dotFrame();
};
