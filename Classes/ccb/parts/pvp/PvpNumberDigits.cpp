// @file The digits of the battle replay's numbers.
#include "Classes/ccb/parts/pvp/PvpNumberDigits.h"

#include <algorithm>

namespace {
// Splits numbers into decimal digits and picks the row position and the count timeline by how many
// digits there are.
constexpr int kCountTimelinePlaces = 8;
// One digit at -71, two at -53, then 16 further per digit.
constexpr float kDamageListX[] = { -71, -53, -37, -21, -5, 11, 27, 43 };
constexpr int kDamageListPlaces = static_cast<int>(sizeof kDamageListX / sizeof kDamageListX[0]);

// Negating in unsigned arithmetic keeps the lowest long long valid, whose magnitude does not fit
// the signed type.
unsigned long long magnitude(long long value) {
  return value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
}
}  // namespace

// 1234 over 3 places gives 4, 3, 2. The loop body runs before its test, so 0 still yields one
// digit.
std::vector<int> PvpNumberDigits::digits(long long value, int places) {
  std::vector<int> shown;
  unsigned long long rest = magnitude(value);
  do {
    shown.push_back(static_cast<int>(rest % 10));
    rest /= 10;
  } while (rest > 0 && static_cast<int>(shown.size()) < places);
  return shown;
}

float PvpNumberDigits::damageListX(int digitCount) {
  const int index = std::clamp(digitCount, 1, kDamageListPlaces) - 1;
  return kDamageListX[index];
}

// A delta of -250 has three digits and gives "CountDown_000".
std::string PvpNumberDigits::countTimeline(long long delta) {
  if (delta == 0) return "Default Timeline";
  const int count = static_cast<int>(digits(delta, kCountTimelinePlaces).size());
  return std::string(delta > 0 ? "CountUp_" : "CountDown_") + std::string(static_cast<size_t>(count), '0');
}
