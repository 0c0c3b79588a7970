// @file A request body under construction.
#include "Classes/network/ApiRequestBody.h"

#include <utility>

#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ApiUtil.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCNull.h"
#include "engine/base/CCString.h"
#include "engine/base/CCValue.h"

namespace Network {

ApiRequestBody::ApiRequestBody() : m_dictionary(new CCDictionary()) {}

ApiRequestBody ApiRequestBody::withCommonParameters() {
  ApiRequestBody body;
  body.commonParameters();
  return body;
}

ApiRequestBody::~ApiRequestBody() { CC_SAFE_RELEASE(m_dictionary); }

ApiRequestBody::ApiRequestBody(ApiRequestBody&& other) noexcept
    : m_dictionary(std::exchange(other.m_dictionary, nullptr)) {}

ApiRequestBody& ApiRequestBody::operator=(ApiRequestBody&& other) noexcept {
  if (this != &other) {
    CC_SAFE_RELEASE(m_dictionary);
    m_dictionary = std::exchange(other.m_dictionary, nullptr);
  }
  return *this;
}

ApiRequestBody& ApiRequestBody::commonParameters() {
  ApiUtil::setDefaultParams(m_dictionary);
  return *this;
}

ApiRequestBody& ApiRequestBody::number(const char* key, int value) {
  m_dictionary->setObject(CCInteger::create(value), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::number(const char* key, unsigned int value) {
  // A double holds every unsigned value exactly, and integral numbers are written as integers.
  m_dictionary->setObject(CCDouble::create(static_cast<double>(value)), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::numberText(const char* key, long long value) {
  return text(key, std::to_string(value));
}

ApiRequestBody& ApiRequestBody::text(const char* key, const char* value) {
  m_dictionary->setObject(CCString::create(value ? value : ""), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::flag(const char* key, bool value) {
  m_dictionary->setObject(CCBool::create(value), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::flagText(const char* key, bool value) { return text(key, value ? "true" : "false"); }

ApiRequestBody& ApiRequestBody::null(const char* key) {
  m_dictionary->setObject(CCNull::create(), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::list(const char* key, CCArray* values) {
  m_dictionary->setObject(values ? static_cast<CCObject*>(values) : CCArray::create(), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::numbers(const char* key, const std::vector<int>& values) {
  CCArray* array = CCArray::create();
  for (int value : values) array->addObject(CCInteger::create(value));
  m_dictionary->setObject(array, key);
  return *this;
}

ApiRequestBody& ApiRequestBody::texts(const char* key, const std::vector<std::string>& values) {
  CCArray* array = CCArray::create();
  for (const std::string& value : values) array->addObject(CCString::create(value));
  m_dictionary->setObject(array, key);
  return *this;
}

ApiRequestBody& ApiRequestBody::object(const char* key, CCDictionary* value) {
  m_dictionary->setObject(value ? static_cast<CCObject*>(value) : CCDictionary::create(), key);
  return *this;
}

ApiRequestBody& ApiRequestBody::objects(const char* key, const std::vector<ApiRequestBody>& values) {
  CCArray* array = CCArray::create();
  for (const ApiRequestBody& value : values) array->addObject(value.dictionary());
  m_dictionary->setObject(array, key);
  return *this;
}

const char* ApiRequestBody::json() const {
  return ApiRequestGenerator::sharedApiGenerator()->createCommonRequestForm(m_dictionary);
}

}  // namespace Network
