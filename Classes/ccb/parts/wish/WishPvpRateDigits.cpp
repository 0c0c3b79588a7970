// @file How a bonus rate is written in digit sprites.
#include "Classes/ccb/parts/wish/WishPvpRateDigits.h"

#include <cmath>
#include <cstdio>

#include "engine/base/CCLog.h"

WishPvpRateDigits::Digits WishPvpRateDigits::fromRate(float rate) {
  // A small allowance keeps a rate such as 2.3, held as a float just below, from reading as 2.2.
  const int tenths = static_cast<int>(std::floor(rate * 10.0f + 1e-4f));
  const int whole = tenths / 10;
  if (whole > 99) CCLog("Assert failed: ３桁は対応されていません。");
  Digits digits;
  if (whole < 10) {
    digits.first = whole;
    digits.after = tenths % 10;
    digits.showAfter = digits.after != 0;
    digits.showDot = digits.showAfter;
    digits.afterX = kAfterXOneDigit;
    return digits;
  }
  digits.first = (whole / 10) % 10;
  digits.after = whole % 10;
  digits.showAfter = true;
  digits.afterX = kAfterXTwoDigits;
  return digits;
}

std::string WishPvpRateDigits::digitFrame(int digit) {
  char name[32];
  std::snprintf(name, sizeof(name), "pvp_number_%02d.png", digit);
  return name;
}

std::string WishPvpRateDigits::dotFrame() { return "pvp_number_11"; }
