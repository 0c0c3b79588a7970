// @file Number texts with thousands separators, and escape sequences.
#include "Classes/core/LibString.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Inserts the separators into a printed number; null when the result does not fit.
char* withSeparators(char* buffer, size_t size, const std::string& printed) {
  // Refuses a null buffer, or one too small even without separators, before any text is built.
  if (!buffer || printed.size() + 1 > size) return nullptr;
  // The sign is split off so that it is not counted as a digit; otherwise -123 would become
  // "-,123".
  const size_t signLength = !printed.empty() && printed[0] == '-' ? 1 : 0;
  const std::string digits = printed.substr(signLength);
  std::string text = printed.substr(0, signLength);
  for (size_t index = 0; index < digits.size(); ++index) {
    // A comma goes in when the digits still to come are a multiple of three: 1234567 gets one with
    // 6 left and one with 3 left, giving "1,234,567".
    if (index > 0 && (digits.size() - index) % 3 == 0) text += ',';
    text += digits[index];
  }
  if (text.size() + 1 > size) return nullptr;
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return buffer;
}

char controlFor(char escape) {
  switch (escape) {
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'b': return '\b';
    default: return '\0';
  }
}

}  // namespace

char* LibString::GetDigetString(char* buffer, size_t size, int value) {
  return withSeparators(buffer, size, std::to_string(value));
}

char* LibString::GetDigetStringLong(char* buffer, size_t size, unsigned long value) {
  return withSeparators(buffer, size, std::to_string(value));
}

char* LibString::EscapeSequenceConvert(char* dst, const char* src, int length) {
  if (length <= 0 || !src || !dst) return nullptr;
  const size_t capacity = static_cast<size_t>(length);
  size_t out = 0;
  // Looks through the whole source, so a backslash beyond the point where the copy is cut off
  // still counts for the result.
  const bool sawBackslash = std::strchr(src, '\\') != nullptr;
  // One byte stays reserved for the terminator; a length of 1 gives an empty text.
  for (const char* in = src; *in && out + 1 < capacity; ++in) {
    // A backslash at the very end is copied as it is, since skipping a pair there would step past
    // the terminator.
    if (*in != '\\' || !in[1]) {
      dst[out++] = *in;
      continue;
    }
    const char control = controlFor(in[1]);
    if (control) {
      dst[out++] = control;
    } else {
      // An escape the game does not know stays as written.
      dst[out++] = '\\';
      if (out + 1 < capacity) dst[out++] = in[1];
    }
    // Skips the second character of the pair, so in a doubled backslash followed by "n" the "n"
    // stays a letter.
    ++in;
  }
  dst[out] = '\0';
  return sawBackslash ? dst : nullptr;
}
