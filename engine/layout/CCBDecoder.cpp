// @file Primitive decoding of compiled layout bytes.
#include "engine/layout/CCBDecoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

// A 32-bit result allows at most 31 bits after the leading one.
constexpr unsigned kMaxGammaBits = 31;

// Up to 8 bytes as a little-endian number, missing bytes 0.
uint64_t littleEndianWord(const unsigned char* bytes, size_t count) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (count == 8) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
#endif
  uint64_t word = 0;
  for (size_t i = 0; i < count; ++i) word |= static_cast<uint64_t>(bytes[i]) << (8 * i);
  return word;
}

}  // namespace

bool CCBDecoder::fail(const char* what) {
  if (m_error.empty()) {
    m_error = std::string(what) + " at byte " + std::to_string(m_pos);
  }
  return false;
}

bool CCBDecoder::readBool(bool& out) {
  unsigned char byte = 0;
  if (!readByte(byte)) return false;
  out = byte != 0;
  return true;
}

bool CCBDecoder::readGamma(uint64_t& out) {
  if (failed()) return false;
  // Every number starts on a byte and is at most 63 bits long (31 zeros, the one, 31 bits),
  // so the next 8 bytes hold all of it; its bits are read from the lowest bit of each byte up.
  const size_t available = std::min<size_t>(m_size - m_pos, 8);
  const uint64_t word = littleEndianWord(m_data + m_pos, available);
  const unsigned availableBits = static_cast<unsigned>(available * 8);
  const unsigned zeros = word == 0 ? availableBits : static_cast<unsigned>(__builtin_ctzll(word));
  if (zeros > kMaxGammaBits) {
    // 32 zeros were there to read.
    if (availableBits > kMaxGammaBits) return fail("integer too long");
    return fail("truncated integer");
  }
  const unsigned length = 2 * zeros + 1;
  if (length > availableBits) return fail("truncated integer");
  // The bits after the leading one, first bit read highest.
  uint64_t rest = word >> (zeros + 1);
  uint64_t result = 1;
  for (unsigned i = 0; i < zeros; ++i) {
    result = (result << 1) | (rest & 1u);
    rest >>= 1;
  }
  m_pos += (length + 7) / 8;
  out = result;
  return true;
}

bool CCBDecoder::readLongUInt(uint32_t& out) {
  uint64_t v = 0;
  if (!readGamma(v)) return false;
  out = static_cast<uint32_t>(v - 1);
  return true;
}

bool CCBDecoder::readSInt(int32_t& out) {
  uint64_t v = 0;
  if (!readGamma(v)) return false;
  int64_t value = (v & 1u) ? static_cast<int64_t>((v - 1) / 2) : -static_cast<int64_t>(v / 2);
  out = static_cast<int32_t>(value);
  return true;
}

bool CCBDecoder::readFloat(float& out) {
  unsigned char tag = 0;
  if (!readByte(tag)) return false;
  switch (tag) {
    case kCCBFloat0: out = 0.0f; return true;
    case kCCBFloat1: out = 1.0f; return true;
    case kCCBFloatMinus1: out = -1.0f; return true;
    case kCCBFloat05: out = 0.5f; return true;
    case kCCBFloatInteger: {
      int32_t value = 0;
      if (!readSInt(value)) return false;
      out = static_cast<float>(value);
      return true;
    }
    default: break;
  }
  // Tag 5, and every tag above it, is a little-endian IEEE single.
  const unsigned char* bytes = nullptr;
  if (!readRaw(4, bytes)) return false;
  uint32_t word = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                  (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
  float value = 0;
  std::memcpy(&value, &word, sizeof(value));
  if (!std::isfinite(value)) {
    m_pos -= 4;
    return fail("float not finite");
  }
  out = value;
  return true;
}

bool CCBDecoder::readUtf8(std::string& out) {
  const unsigned char* bytes = nullptr;
  size_t length = 0;
  if (!readUtf8(bytes, length)) return false;
  out.assign(reinterpret_cast<const char*>(bytes), length);
  return true;
}

bool CCBDecoder::readUtf8(const unsigned char*& bytes, size_t& length) {
  unsigned char high = 0;
  unsigned char low = 0;
  if (!readByte(high) || !readByte(low)) return false;
  length = (static_cast<size_t>(high) << 8) | low;
  return readRaw(length, bytes);
}

bool CCBDecoder::readRaw(size_t count, const unsigned char*& out) {
  if (failed()) return false;
  if (count > m_size - m_pos) return fail("truncated data");
  out = m_data + m_pos;
  m_pos += count;
  return true;
}

}  // namespace engine
