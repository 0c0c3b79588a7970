// @file Primitive encoding of compiled layout bytes, the mirror of the decoder (tools and tests write layouts with it).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Appends the primitive encodings of a compiled layout to a byte buffer.
class CCBEncoder {
 public:
  void writeByte(unsigned char value) { m_bytes.push_back(value); }
  void writeBool(bool value) { writeByte(value ? 1 : 0); }
  void writeUInt(uint32_t value);
  void writeSInt(int32_t value);
  // Uses the shortest tag that holds the value exactly: a constant, a sint, or four raw bytes.
  void writeFloat(float value);
  // Always the four raw bytes (tag 5), whatever the value.
  void writeFullFloat(float value);
  // A 16-bit big-endian length (texts longer than 65535 bytes are cut) and the bytes.
  void writeUtf8(const std::string& text);
  void writeRaw(const void* data, size_t size);

  const std::vector<unsigned char>& bytes() const { return m_bytes; }
  std::vector<unsigned char> take() { return std::move(m_bytes); }
  size_t size() const { return m_bytes.size(); }

 private:
  // Writes v (>= 1) as an Elias-gamma code, low bit first, padded to whole bytes.
  void writeGamma(uint64_t v);

  std::vector<unsigned char> m_bytes;
};

}  // namespace engine
