// @file Decodes a whole compiled layout into a CCBDocument, checking every bound, index and code.
#pragma once

#include <cstddef>
#include <string>

#include "engine/layout/CCBDecoder.h"
#include "engine/layout/CCBDocument.h"

namespace engine {

// Parses compiled layout bytes (format version 5). The bytes of a property depend only on its
// type code, so the whole file decodes (or is checked) before any node exists; a failure
// leaves an error text and nothing else. The decoding itself is CCBLayoutWalker's.
class CCBDocumentParser {
 public:
  // Children nested deeper than this are refused, so that hostile files cannot exhaust the stack.
  static constexpr unsigned kMaxNodeDepth = 128;

  // True when the bytes hold a complete document; on failure `error` says what and where.
  static bool parse(const unsigned char* data, size_t size, CCBDocument& out, std::string& error);
  // The same checks as parse(), keeping nothing: a well-formed file allocates nothing.
  static bool validate(const unsigned char* data, size_t size, std::string& error);

  // Decodes one property value of the given type; keyframe values of positions, scales and
  // skews have no coordinate type.
  static bool readValue(CCBDecoder& decoder, uint32_t type, size_t stringCount, CCBPropertyValue& out,
                        bool keyframe = false);
  // True for the property types that keyframes may carry.
  static bool isAnimatableType(uint32_t type);
};

}  // namespace engine
