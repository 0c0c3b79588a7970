// @file Primitive decoding of compiled layout bytes.
#include "engine/layout/CCBDecoder.h"

#include <cmath>
#include <cstring>

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

// A 32-bit result allows at most 31 bits after the leading one.
constexpr unsigned kMaxGammaBits = 31;

}  // namespace

bool CCBDecoder::fail(const char* what) {
  if (m_error.empty()) {
    m_error = std::string(what) + " at byte " + std::to_string(m_pos);
  }
  return false;
}

bool CCBDecoder::readByte(unsigned char& out) {
  if (failed()) return false;
  if (m_pos >= m_size) return fail("truncated data");
  out = m_data[m_pos++];
  return true;
}

bool CCBDecoder::readBool(bool& out) {
  unsigned char byte = 0;
  if (!readByte(byte)) return false;
  out = byte != 0;
  return true;
}

bool CCBDecoder::readGamma(uint64_t& out) {
  if (failed()) return false;
  size_t bit = 0;
  auto nextBit = [&](unsigned& value) {
    size_t index = m_pos + bit / 8;
    if (index >= m_size) return false;
    value = (m_data[index] >> (bit % 8)) & 1u;
    ++bit;
    return true;
  };

  unsigned zeros = 0;
  unsigned value = 0;
  while (true) {
    if (!nextBit(value)) return fail("truncated integer");
    if (value) break;
    if (++zeros > kMaxGammaBits) return fail("integer too long");
  }
  uint64_t result = 1;
  for (unsigned i = 0; i < zeros; ++i) {
    if (!nextBit(value)) return fail("truncated integer");
    result = (result << 1) | value;
  }
  m_pos += (bit + 7) / 8;
  out = result;
  return true;
}

bool CCBDecoder::readUInt(uint32_t& out) {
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
  unsigned char high = 0;
  unsigned char low = 0;
  if (!readByte(high) || !readByte(low)) return false;
  size_t length = (static_cast<size_t>(high) << 8) | low;
  const unsigned char* bytes = nullptr;
  if (!readRaw(length, bytes)) return false;
  out.assign(reinterpret_cast<const char*>(bytes), length);
  return true;
}

bool CCBDecoder::readRaw(size_t count, const unsigned char*& out) {
  if (failed()) return false;
  if (count > m_size - m_pos) return fail("truncated data");
  out = m_data + m_pos;
  m_pos += count;
  return true;
}

}  // namespace engine
