// @file A number read from JSON: its double value and that value's int truncation, side by side.
#pragma once

#include "engine/base/CCValue.h"

// A CCDouble that also answers the int reading of its value, as JSON readers keep both
// (the int saturates at the limits of int).
class CCNumber : public CCDouble {
 public:
  explicit CCNumber(double value);
  static CCNumber* create(double value);

  double getDoubleValue() const { return m_value; }
  int getIntValue() const { return m_intValue; }

  CCObject* copyWithZone(CCZone*) override { return new CCNumber(m_value); }

 private:
  int m_intValue { 0 };
};
