// @file Primitive decoding of compiled layout bytes: bytes, bools, variable-length integers, floats, strings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

namespace detail {

// For each first byte of a number whose whole gamma code fits in that byte (at most 3 zeros):
// the number + 1; 0 for every other byte.
constexpr std::array<unsigned char, 256> shortGammaCodes() {
  std::array<unsigned char, 256> table {};
  for (unsigned byte = 1; byte < 256; ++byte) {
    unsigned zeros = 0;
    while (((byte >> zeros) & 1u) == 0) ++zeros;
    if (zeros > 3) continue;
    unsigned rest = byte >> (zeros + 1);
    unsigned value = 1;
    for (unsigned i = 0; i < zeros; ++i) {
      value = (value << 1) | (rest & 1u);
      rest >>= 1;
    }
    table[byte] = static_cast<unsigned char>(value);
  }
  return table;
}

inline constexpr std::array<unsigned char, 256> kShortGammaCodes = shortGammaCodes();

}  // namespace detail

// Reads the primitive encodings of a compiled layout from a byte range it does not own.
// Every read checks the bounds; the first failure is kept (with its byte offset) and every
// later read fails too, so a caller may read a whole record and check once.
class CCBDecoder {
 public:
  CCBDecoder(const unsigned char* data, size_t size) : m_data(data), m_size(data ? size : 0) {}

  bool readByte(unsigned char& out) {
    if (failed()) return false;
    if (m_pos >= m_size) return fail("truncated data");
    out = m_data[m_pos++];
    return true;
  }
  // One byte; 0 is false, anything else true.
  bool readBool(bool& out);
  // Elias-gamma code read from the low bit up, then realigned to the next byte. Inline for the
  // numbers below 15 that fill one byte, the most common by far.
  bool readUInt(uint32_t& out) {
    if (m_pos < m_size && !failed()) {
      const unsigned char code = detail::kShortGammaCodes[m_data[m_pos]];
      if (code != 0) {
        ++m_pos;
        out = code - 1u;
        return true;
      }
    }
    return readLongUInt(out);
  }
  bool readSInt(int32_t& out);
  // A tag byte and, by tag, nothing, a sint or four little-endian bytes. Values that are not
  // finite never come from the editor and are refused.
  bool readFloat(float& out);
  // A 16-bit big-endian length and that many bytes (only in the string cache).
  bool readUtf8(std::string& out);
  // The same, pointing at the string's bytes in place.
  bool readUtf8(const unsigned char*& bytes, size_t& length);
  // Points at the next `count` bytes and skips them.
  bool readRaw(size_t count, const unsigned char*& out);

  size_t offset() const { return m_pos; }
  size_t size() const { return m_size; }
  size_t remaining() const { return m_size - m_pos; }
  bool atEnd() const { return m_pos >= m_size; }
  bool failed() const { return !m_error.empty(); }
  // "what at byte N", or empty while every read has succeeded.
  const std::string& error() const { return m_error; }
  // Records a failure found by the caller (a bad value rather than a bad encoding).
  bool fail(const char* what);

 private:
  // Reads the gamma code's v (always >= 1).
  bool readGamma(uint64_t& out);
  bool readLongUInt(uint32_t& out);

  const unsigned char* m_data { nullptr };
  size_t m_size { 0 };
  size_t m_pos { 0 };
  std::string m_error;
};

}  // namespace engine
