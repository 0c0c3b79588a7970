// @file The byte layout of each property type: which primitives follow, and where each value goes.
#pragma once

#include <cstdint>

namespace engine {

// A property value is a short run of primitives that depends only on the type code. This
// table describes each run once; the parser and the writer both walk it, so the two cannot
// disagree. Slots are indices into CCBPropertyValue's arrays of the field's kind.
class CCBPropertyLayout {
 public:
  enum class Kind : uint8_t { Float, UInt, SInt, String, Byte };
  struct Field {
    Kind kind;
    uint8_t slot;
  };

  // The fields of a type in file order; null for an unknown type.
  static const CCBPropertyLayout* of(uint32_t type);

  const Field* begin() const { return m_fields; }
  const Field* end() const { return m_fields + m_count; }
  // Keyframes of positions, scales and skews carry only their two floats, not the type.
  const Field* keyframeEnd() const { return m_fields + m_keyframeCount; }

  Field m_fields[8];
  uint8_t m_count;
  uint8_t m_keyframeCount;
};

}  // namespace engine
