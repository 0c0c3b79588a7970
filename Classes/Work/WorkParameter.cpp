// @file The four field primitives through which every reply value is read.
#include "Classes/Work/WorkParameter.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/base/CCNumber.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

namespace Work {

namespace {

// What a primitive sees of a reply value.
struct NumberValue {
  // Tells a real 0 apart from a value that is no number at all.
  bool isNumber { false };
  double real { 0.0 };
  int integer { 0 };
};

int saturatedInt(double value) {
  // NaN fails every comparison below and would reach the cast, which is undefined for it and for
  // values outside the int range. 3e9 becomes INT_MAX, and -2.9 is cut to -2.
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

float narrowedFloat(double value) {
  // Only finite values are clamped; infinity and NaN pass through as they are.
  if (std::isfinite(value) && value > FLT_MAX) return FLT_MAX;
  if (std::isfinite(value) && value < -FLT_MAX) return -FLT_MAX;
  return static_cast<float>(value);
}

// A null or non-numeric value matches no cast and comes back with isNumber false.
NumberValue numberOf(CCObject* value) {
  if (auto* number = dynamic_cast<CCNumber*>(value)) {
    return { true, number->getDoubleValue(), number->getIntValue() };
  }
  if (auto* number = dynamic_cast<CCDouble*>(value)) {
    return { true, number->getValue(), saturatedInt(number->getValue()) };
  }
  if (auto* number = dynamic_cast<CCFloat*>(value)) {
    return { true, number->getValue(), saturatedInt(number->getValue()) };
  }
  if (auto* number = dynamic_cast<CCInteger*>(value)) {
    return { true, static_cast<double>(number->getValue()), number->getValue() };
  }
  return {};
}

const CCString* textOf(CCObject* value) { return dynamic_cast<CCString*>(value); }
const CCBool* flagOf(CCObject* value) { return dynamic_cast<CCBool*>(value); }

// Leading blanks, a sign, then digits up to the first other character; no digits give 0.
int leadingInteger(const char* text) {
  // Read in a wider type so that the range can be checked: "12abc" gives 12 and "99999999999"
  // gives INT_MAX.
  const long long number = std::strtoll(text, nullptr, 10);
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

}  // namespace

int WorkParameter::getIntFromCCObject(CCObject* value, const char* /*key*/) {
  if (const CCString* text = textOf(value)) return leadingInteger(text->getCString());
  const NumberValue number = numberOf(value);
  if (number.isNumber) return number.integer;
  if (const CCBool* flag = flagOf(value)) return flag->getValue() ? 1 : 0;
  // A missing or unsuitable value gives -1, while text without digits gives 0.
  return -1;
}

bool WorkParameter::getBoolFromCCObject(CCObject* value, const char* /*key*/) {
  if (const CCString* text = textOf(value)) {
    const char* chars = text->getCString();
    // Only these exact texts are false; "00" and "False" count as true.
    return !(chars[0] == '\0' || std::strcmp(chars, "0") == 0 || std::strcmp(chars, "false") == 0);
  }
  const NumberValue number = numberOf(value);
  // The integer part decides, so a CCDouble of 0.5 reads as false.
  if (number.isNumber) return number.integer != 0;
  if (const CCBool* flag = flagOf(value)) return flag->getValue();
  return false;
}

float WorkParameter::getFloatFromCCObject(CCObject* value, const char* /*key*/) {
  // Text is read up to the first character that cannot belong to a number: "1.5x" gives 1.5, and
  // text with no number gives 0.
  if (const CCString* text = textOf(value)) return narrowedFloat(std::strtod(text->getCString(), nullptr));
  const NumberValue number = numberOf(value);
  if (number.isNumber) return narrowedFloat(number.real);
  if (const CCBool* flag = flagOf(value)) return flag->getValue() ? 1.0f : 0.0f;
  return 0.0f;
}

std::string WorkParameter::getStringFromCCObject(CCObject* value, const char* /*key*/) {
  if (const CCString* text = textOf(value)) return text->m_sString;
  const NumberValue number = numberOf(value);
  // Numbers are written without their fraction: a CCDouble of 2.7 becomes "2".
  if (number.isNumber) return std::to_string(number.integer);
  // The same words getBoolFromCCObject understands, so a flag survives the trip through text.
  if (const CCBool* flag = flagOf(value)) return flag->getValue() ? "true" : "false";
  return std::string();
}

}  // namespace Work
