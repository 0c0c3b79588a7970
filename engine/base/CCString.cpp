// @file The engine's text value and boxed numbers.
#include "engine/base/CCString.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "engine/base/CCValue.h"

// Builds reference-counted texts and number boxes, and reads texts back as numbers. The text
// factories end in create() and the number ones in createBox(), which both return autoreleased
// objects, so a caller that keeps one must retain it. Copies are not autoreleased and belong to
// the caller.
CCString* CCString::create(const std::string& text) {
  auto* value = new CCString(text);
  value->autorelease();
  return value;
}

CCString* CCString::createWithFormat(const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list copy;
  va_copy(copy, args);
  // This pass only measures: "%d" with 42 gives 2, without the terminator. It uses up its va_list,
  // hence the copy that leaves args for the second pass.
  int size = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string text;
  // A formatting error gives a negative size and ends, like an empty result, as an empty text.
  if (size > 0) {
    text.resize(static_cast<size_t>(size));
    std::vsnprintf(&text[0], text.size() + 1, format, args);
  }
  va_end(args);
  return create(text);
}

CCString* CCString::createWithData(const unsigned char* data, unsigned long length) {
  if (!data) return create("");
  // Zero bytes inside the data are kept, though compare() and the numeric readings stop at the
  // first one.
  return create(std::string(reinterpret_cast<const char*>(data), length));
}

CCString* CCString::createWithContentsOfFile(const char* fileName) {
  std::ifstream in(fileName ? fileName : "", std::ios::binary);
  if (!in) return nullptr;
  std::ostringstream out;
  out << in.rdbuf();
  return create(out.str());
}

int CCString::compare(const char* text) const {
  return std::strcmp(m_sString.c_str(), text ? text : "");
}

int CCString::intValue() const {
  return std::atoi(m_sString.c_str());
}

unsigned int CCString::uintValue() const {
  return static_cast<unsigned int>(std::strtoul(m_sString.c_str(), nullptr, 10));
}

float CCString::floatValue() const {
  return static_cast<float>(std::atof(m_sString.c_str()));
}

double CCString::doubleValue() const {
  return std::atof(m_sString.c_str());
}

bool CCString::boolValue() const {
  const char* text = m_sString.c_str();
  if (strcasecmp(text, "true") == 0 || strcasecmp(text, "yes") == 0) return true;
  // "0.5" is true, while "on" has no leading number, reads as 0 and is false.
  return std::atof(text) != 0.0;
}

bool CCString::isEqual(const CCObject* other) const {
  // A null or an object of another type fails the cast and compares unequal.
  auto* text = dynamic_cast<const CCString*>(other);
  return text && text->m_sString == m_sString;
}

CCObject* CCString::copyWithZone(CCZone* /*zone*/) {
  return new CCString(m_sString);
}

template <class Box, class T>
static Box* createBox(T value) {
  auto* box = new Box(value);
  box->autorelease();
  return box;
}

CCInteger* CCInteger::create(int value) { return createBox<CCInteger>(value); }
CCFloat* CCFloat::create(float value) { return createBox<CCFloat>(value); }
CCDouble* CCDouble::create(double value) { return createBox<CCDouble>(value); }
CCBool* CCBool::create(bool value) { return createBox<CCBool>(value); }
