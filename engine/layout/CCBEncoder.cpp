// @file Primitive encoding of compiled layout bytes.
#include "engine/layout/CCBEncoder.h"

#include <cmath>
#include <cstring>

#include "engine/layout/CCBFormat.h"

namespace engine {

// Appends primitive values to one growing byte buffer. Integers become Elias gamma codes, which
// cannot express 0, so writeUInt() and writeSInt() first map their input to numbers from 1 up.
// Floats take a one-byte code, an integer or four raw bytes, whichever form fits first.
void CCBEncoder::writeGamma(uint64_t v) {
  unsigned bits = 0;
  while ((v >> (bits + 1)) != 0) ++bits;
  // `bits` zeros, the one bit, then the low `bits` bits of v, most significant first.
  std::vector<unsigned> stream(bits, 0u);
  // For v = 5 the stream is 0, 0, 1, 0, 1; filled from the lowest bit up, that makes the byte
  // 0x14.
  stream.push_back(1u);
  for (int i = static_cast<int>(bits) - 1; i >= 0; --i) stream.push_back((v >> i) & 1u);
  unsigned char current = 0;
  unsigned filled = 0;
  for (unsigned bit : stream) {
    current |= static_cast<unsigned char>(bit << filled);
    if (++filled == 8) {
      m_bytes.push_back(current);
      current = 0;
      filled = 0;
    }
  }
  // Unused high bits stay zero, so the next value starts on a whole byte.
  if (filled) m_bytes.push_back(current);
}

void CCBEncoder::writeUInt(uint32_t value) {
  // Widening before adding 1 keeps the largest 32-bit value from wrapping to 0.
  writeGamma(static_cast<uint64_t>(value) + 1);
}

void CCBEncoder::writeSInt(int32_t value) {
  int64_t wide = value;
  // Odd codes are for zero and up, even ones for negatives: 0, -1, 1, -2 become 1, 2, 3, 4. In 64
  // bits even the lowest int32_t can be negated.
  writeGamma(wide >= 0 ? static_cast<uint64_t>(wide * 2 + 1) : static_cast<uint64_t>(-wide * 2));
}

void CCBEncoder::writeFloat(float value) {
  if (value == 0.0f && !std::signbit(value)) return writeByte(kCCBFloat0);
  if (value == 1.0f) return writeByte(kCCBFloat1);
  if (value == -1.0f) return writeByte(kCCBFloatMinus1);
  if (value == 0.5f) return writeByte(kCCBFloat05);
  // The limit keeps the cast within int32_t; infinities and NaN fail the test and are stored in
  // full.
  if (std::fabs(value) < 1e9f && std::trunc(value) == value) {
    writeByte(kCCBFloatInteger);
    return writeSInt(static_cast<int32_t>(value));
  }
  writeFullFloat(value);
}

void CCBEncoder::writeFullFloat(float value) {
  uint32_t word = 0;
  std::memcpy(&word, &value, sizeof(word));
  writeByte(kCCBFloatFull);
  // Shifting puts the lowest byte first whatever the byte order of the machine.
  for (int i = 0; i < 4; ++i) writeByte(static_cast<unsigned char>(word >> (8 * i)));
}

void CCBEncoder::writeUtf8(const std::string& text) {
  // The length has two bytes, high one first, so longer text is cut at 65535 bytes; a length of
  // 300 is stored as 1, 44.
  size_t length = text.size() > 0xffff ? 0xffff : text.size();
  writeByte(static_cast<unsigned char>(length >> 8));
  writeByte(static_cast<unsigned char>(length & 0xff));
  writeRaw(text.data(), length);
}

void CCBEncoder::writeRaw(const void* data, size_t size) {
  auto* bytes = static_cast<const unsigned char*>(data);
  m_bytes.insert(m_bytes.end(), bytes, bytes + size);
}

}  // namespace engine
