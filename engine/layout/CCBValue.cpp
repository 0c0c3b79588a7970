// @file A value of a layout.
#include "engine/layout/CCBValue.h"

#include <climits>
#include <cmath>

namespace {

// Stores one typed value together with its int and float readings, which the factories work out
// once so that the getters only read fields. The type tag records which factory made the value; it
// steers the truth test and equality. Factories return autoreleased objects, so a caller that
// keeps one must retain it.
CCBValue* autoreleased(CCBValue* value) {
  value->autorelease();
  return value;
}

}  // namespace

CCBValue::~CCBValue() {
  CC_SAFE_RELEASE(m_pArrayValue);
}

CCBValue* CCBValue::create(int value) {
  auto* result = new CCBValue();
  result->m_type = kIntValue;
  result->m_intValue = value;
  // Above 2^24 a float cannot hold every int: 16777217 reads back as 16777216.
  result->m_floatValue = static_cast<float>(value);
  return autoreleased(result);
}

CCBValue* CCBValue::create(bool value) {
  // The conditional yields an int and so picks the int overload; passing the bool itself would
  // call this function again.
  CCBValue* result = create(value ? 1 : 0);
  result->m_type = kBoolValue;
  return result;
}

CCBValue* CCBValue::create(unsigned char value) {
  CCBValue* result = create(static_cast<int>(value));
  result->m_type = kUnsignedCharValue;
  return result;
}

CCBValue* CCBValue::create(float value) {
  auto* result = new CCBValue();
  result->m_type = kFloatValue;
  result->m_floatValue = value;
  // NaN fails both range tests below, and converting it to int is undefined, so it is caught
  // first.
  if (std::isnan(value)) {
    result->m_intValue = 0;
  } else if (value >= static_cast<float>(INT_MAX)) {
    result->m_intValue = INT_MAX;
  } else if (value <= static_cast<float>(INT_MIN)) {
    result->m_intValue = INT_MIN;
  } else {
    // Drops the fraction: 2.9 gives 2 and -2.9 gives -2.
    result->m_intValue = static_cast<int>(value);
  }
  return autoreleased(result);
}

// Without this overload a C string would convert to bool before std::string. Null becomes an empty
// text.
CCBValue* CCBValue::create(const char* value) {
  return create(std::string(value ? value : ""));
}

CCBValue* CCBValue::create(const std::string& value) {
  auto* result = new CCBValue();
  result->m_type = kStringValue;
  result->m_stringValue = value;
  return autoreleased(result);
}

CCBValue* CCBValue::create(CCArray* value) {
  auto* result = new CCBValue();
  result->m_type = kArrayValue;
  result->m_pArrayValue = value;
  CC_SAFE_RETAIN(value);
  return autoreleased(result);
}

int CCBValue::getIntValue() const { return m_intValue; }

float CCBValue::getFloatValue() const { return m_floatValue; }

bool CCBValue::getBoolValue() const {
  // Floats are tested directly because 0.5 has the int reading 0 yet counts as true.
  return m_type == kFloatValue ? m_floatValue != 0.0f : m_intValue != 0;
}

// Keeps the low eight bits: 300 gives 44 and -1 gives 255.
unsigned char CCBValue::getByteValue() const { return static_cast<unsigned char>(m_intValue); }

const char* CCBValue::getStringValue() const { return m_stringValue.c_str(); }

bool CCBValue::isEqual(const CCObject* other) const {
  auto* value = dynamic_cast<const CCBValue*>(other);
  // Types must match first, so int 1 and bool true are not equal.
  if (!value || value->m_type != m_type) return false;
  switch (m_type) {
    case kFloatValue: return value->m_floatValue == m_floatValue;
    case kStringValue: return value->m_stringValue == m_stringValue;
    case kArrayValue:
      // The pointer test also makes two null arrays equal; a null and a non-null array are not.
      return m_pArrayValue == value->m_pArrayValue ||
             (m_pArrayValue && value->m_pArrayValue && m_pArrayValue->isEqualToArray(value->m_pArrayValue));
    default: return value->m_intValue == m_intValue;
  }
}
