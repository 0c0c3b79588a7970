// @file JSON text to engine containers and back, through cJSON.
#pragma once

class CCArray;
class CCDictionary;
class CCObject;

// Reading: objects become CCDictionary (keys in document order), arrays CCArray, texts
// CCString, numbers CCNumber (double and int reading), true/false CCBool, null CCNull.
// Writing: CCDictionary, CCArray, CCString, CCNumber, CCInteger, CCFloat, CCDouble, CCBool and
// CCNull; integral numbers are written as integers, keys in insertion order, tab-indented as
// cJSON prints. A value of any other kind is left out with a log line.
class CCJSONConverter {
 public:
  static CCJSONConverter* sharedConverter();

  // An autoreleased dictionary; null when the text is not JSON or its top level is not an
  // object. Text after the top-level value is ignored, as cJSON does.
  CCDictionary* dictionaryFrom(const char* json);
  // An autoreleased array; null when the text is not JSON or its top level is not an array.
  CCArray* arrayFrom(const char* json);

  // Formatted JSON text, allocated with malloc: the caller frees it with free(). Null for
  // a null container.
  char* strFrom(CCDictionary* dictionary);
  char* strFrom(CCArray* array);

 private:
  CCJSONConverter() = default;
};
