// @file A value of a layout: custom properties and keyframe values (int, float, bool, byte, text or array).
#pragma once

#include <string>

#include "engine/base/CCArray.h"
#include "engine/base/CCObject.h"

enum CCBValueType {
  kIntValue,
  kFloatValue,
  kBoolValue,
  kUnsignedCharValue,
  kStringValue,
  kArrayValue,
};

// Holds one value and answers it in any numeric form (a float read as an int is truncated
// toward zero and clamped to the int range; any number other than 0 is true).
class CCBValue : public CCObject {
 public:
  ~CCBValue() override;

  static CCBValue* create(int value);
  static CCBValue* create(bool value);
  static CCBValue* create(float value);
  static CCBValue* create(unsigned char value);
  static CCBValue* create(const char* value);
  static CCBValue* create(const std::string& value);
  // The array is retained.
  static CCBValue* create(CCArray* value);

  int getIntValue() const;
  float getFloatValue() const;
  bool getBoolValue() const;
  unsigned char getByteValue() const;
  // Empty for values that are not texts.
  const char* getStringValue() const;
  // Null for values that are not arrays.
  CCArray* getArrayValue() const { return m_pArrayValue; }
  int getType() const { return m_type; }

  bool isEqual(const CCObject* other) const override;

 private:
  CCBValue() = default;

  int m_type { kIntValue };
  int m_intValue { 0 };
  float m_floatValue { 0 };
  std::string m_stringValue;
  CCArray* m_pArrayValue { nullptr };
};
