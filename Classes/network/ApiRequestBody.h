// @file A request body under construction: an engine dictionary filled key by key with typed JSON values.
#pragma once

#include <string>
#include <vector>

class CCArray;
class CCDictionary;

namespace Network {

// Keys are written in the order they are added (a key added again keeps its place). Numbers
// are written as JSON numbers, texts as strings; numberText writes the decimal integer as a
// string and flagText the strings "true" and "false". Owns a reference to its dictionary.
class ApiRequestBody {
 public:
  // An empty body.
  ApiRequestBody();
  // A body that starts with the common parameters.
  static ApiRequestBody withCommonParameters();
  ~ApiRequestBody();
  ApiRequestBody(ApiRequestBody&& other) noexcept;
  ApiRequestBody& operator=(ApiRequestBody&& other) noexcept;
  ApiRequestBody(const ApiRequestBody&) = delete;
  ApiRequestBody& operator=(const ApiRequestBody&) = delete;

  ApiRequestBody& commonParameters();
  ApiRequestBody& number(const char* key, int value);
  ApiRequestBody& number(const char* key, unsigned int value);
  ApiRequestBody& numberText(const char* key, long long value);
  // A null text is written as the empty string.
  ApiRequestBody& text(const char* key, const char* value);
  ApiRequestBody& text(const char* key, const std::string& value) { return text(key, value.c_str()); }
  ApiRequestBody& flag(const char* key, bool value);
  ApiRequestBody& flagText(const char* key, bool value);
  ApiRequestBody& null(const char* key);
  // The caller's array, element by element as the caller filled it; none is written as [].
  ApiRequestBody& list(const char* key, CCArray* values);
  ApiRequestBody& numbers(const char* key, const std::vector<int>& values);
  ApiRequestBody& texts(const char* key, const std::vector<std::string>& values);
  // A nested object (an empty one when there is none).
  ApiRequestBody& object(const char* key, CCDictionary* value);
  ApiRequestBody& object(const char* key, const ApiRequestBody& value) { return object(key, value.dictionary()); }
  // A list of nested objects, one per body.
  ApiRequestBody& objects(const char* key, const std::vector<ApiRequestBody>& values);

  CCDictionary* dictionary() const { return m_dictionary; }
  // The formatted JSON text, valid until the end of the frame.
  const char* json() const;

 private:
  CCDictionary* m_dictionary { nullptr };
};

}  // namespace Network
