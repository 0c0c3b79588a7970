// @file A number read from JSON.
#include "engine/base/CCNumber.h"

#include <climits>

namespace {

// Pairs a double with its int truncation (3.9 gives 3, -3.9 gives -3), testing NaN and the int
// limits first because casting values beyond them is undefined.
int truncateToInt(double value) {
  if (value != value) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

}  // namespace

CCNumber::CCNumber(double value) : CCDouble(value), m_intValue(truncateToInt(value)) {}

CCNumber* CCNumber::create(double value) {
  auto* number = new CCNumber(value);
  number->autorelease();
  return number;
}
