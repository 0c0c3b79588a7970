// @file Number texts with thousands separators, and escape sequences.
#pragma once

#include <cstddef>

class LibString {
 public:
  virtual ~LibString() = default;

  // The value with "," before every group of three digits from the right; null when the text
  // and its separators do not fit in `size` bytes.
  static char* GetDigetString(char* buffer, size_t size, int value);
  static char* GetDigetStringLong(char* buffer, size_t size, unsigned long value);
  // Copies `src` into `dst` (at most `length` bytes with the terminator), turning "\n", "\r",
  // "\t" and "\b" into their control characters; any other escape is copied as it stands.
  // Null when `length` is 0 or less, `src` is null, or `src` holds no backslash (`dst` then
  // still receives the plain copy).
  static char* EscapeSequenceConvert(char* dst, const char* src, int length);
};
