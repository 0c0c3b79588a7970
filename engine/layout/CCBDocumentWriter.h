// @file Writes a CCBDocument as compiled layout bytes, field for field as the parser reads them.
#pragma once

#include <vector>

#include "engine/layout/CCBDocument.h"
#include "engine/layout/CCBEncoder.h"

namespace engine {

// The inverse of CCBDocumentParser: parse(write(d)) gives d back. Used by the tests' layout
// builder and by tools; the game itself only reads layouts.
class CCBDocumentWriter {
 public:
  static std::vector<unsigned char> write(const CCBDocument& document);
  static void writeValue(CCBEncoder& encoder, uint32_t type, const CCBPropertyValue& value, bool keyframe = false);

 private:
  static void writeSequences(CCBEncoder& encoder, const CCBDocument& document);
  static void writeNode(CCBEncoder& encoder, const CCBDocument& document, const CCBNodeRecord& node);
  static void writeKeyframe(CCBEncoder& encoder, uint32_t type, const CCBKeyframeRecord& keyframe);
};

}  // namespace engine
