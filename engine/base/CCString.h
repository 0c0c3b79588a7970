// @file The engine's reference-counted text value.
#pragma once

#include <string>

#include "engine/base/CCObject.h"

class CCString : public CCObject {
 public:
  CCString() = default;
  explicit CCString(const std::string& text) : m_sString(text) {}
  explicit CCString(const char* text) : m_sString(text ? text : "") {}

  static CCString* create(const std::string& text);
  static CCString* createWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
  static CCString* createWithData(const unsigned char* data, unsigned long length);
  static CCString* createWithContentsOfFile(const char* fileName);

  const char* getCString() const { return m_sString.c_str(); }
  unsigned int length() const { return static_cast<unsigned int>(m_sString.size()); }
  // Compares like strcmp.
  int compare(const char* text) const;

  // Numeric readings follow atoi/atof: leading number, 0 when there is none.
  int intValue() const;
  unsigned int uintValue() const;
  float floatValue() const;
  double doubleValue() const;
  // True for "true", "yes" (any case) or a number other than 0.
  bool boolValue() const;

  bool isEqual(const CCObject* other) const override;
  CCObject* copyWithZone(CCZone* zone) override;

  std::string m_sString;
};

// The engine's short-hands for making texts.
inline CCString* ccs(const char* text) { return CCString::create(text ? text : ""); }
