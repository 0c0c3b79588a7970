// @file Reads the scalar fields of one reply dictionary into a response record, key by key.
#pragma once

#include <cstddef>
#include <string>

class CCArray;
class CCDictionary;
class CCObject;

namespace Work {

// Wraps a reply dictionary (or none) for the few replies read key by key rather than as a
// described record (see RecordReader): each read looks its key up and
// converts the value with the field primitives of WorkParameter, so an absent key stores the
// primitive's default (-1, false, 0.0 or an empty text). Texts going into a fixed buffer are
// cut to the buffer on a UTF-8 character boundary and always terminated.
class ReplyReader {
 public:
  explicit ReplyReader(CCDictionary* source) : m_source(source) {}

  // The value under the key, or null when the key is absent (or there is no dictionary).
  CCObject* value(const char* key) const;
  // The value under the key when it is a dictionary / an array, else null.
  CCDictionary* dictionary(const char* key) const;
  CCArray* array(const char* key) const;
  bool has(const char* key) const { return value(key) != nullptr; }

  void read(const char* key, int& field) const;
  void read(const char* key, bool& field) const;
  void read(const char* key, float& field) const;
  void read(const char* key, std::string& field) const;
  template <size_t N>
  void read(const char* key, char (&field)[N]) const {
    readText(key, field, N);
  }

 private:
  void readText(const char* key, char* field, size_t width) const;

  CCDictionary* m_source;
};

// Copies a text into a fixed buffer of `width` bytes, cut on a UTF-8 character boundary and
// terminated (shared by the decoders and the row copies).
void copyTextField(char* field, size_t width, const char* text);

}  // namespace Work
