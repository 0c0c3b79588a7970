// @file Base64 and gzip decoding of server payloads.
#pragma once

#include <cstddef>

class CCDictionary;
class CCString;

// A decoded byte buffer; free it with GZipUtil::base64_enddecode.
struct Base64_BuffStr {
  unsigned char* data { nullptr };
  size_t length { 0 };
};

// Gzip bodies (RFC 1952) are inflated to the end of their deflate stream, and the trailer's
// CRC-32 and length must match what came out; a truncated or corrupt body is a failure.
class GZipUtil {
 public:
  // Work area of the text decoders: larger output is a failure.
  static constexpr size_t kTextLimit = 6 * 1024 * 1024;

  // Standard alphabet with "=" padding; a malformed text gives an empty buffer (never null).
  static Base64_BuffStr* base64_decode(const char* text);
  static void base64_enddecode(Base64_BuffStr* buffer);

  // The inflated text up to its first zero byte, autoreleased; null on failure.
  static CCString* decodeGzip2CCString(const Base64_BuffStr* buffer);
  // The inflated text parsed as a JSON object, autoreleased; null on failure.
  static CCDictionary* decodeGzip2Dictionary(const Base64_BuffStr* buffer);
  // Base64, then gzip; null for a null string or on failure.
  static CCString* decodeBase64AndGZipFromCCString(const CCString* text);
  // The inflated bytes followed by a zero byte, allocated with malloc (the caller frees them);
  // their length goes to `outLength` when given. Null on failure.
  static unsigned char* decodeGzip2Raw(const unsigned char* data, size_t length, size_t* outLength);
};
