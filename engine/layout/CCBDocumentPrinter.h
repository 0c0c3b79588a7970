// @file Writes a decoded layout as readable text: sequences, then the node tree with its decoded values.
#pragma once

#include <string>

#include "engine/layout/CCBDocument.h"

namespace engine {

class CCBDocumentPrinter {
 public:
  // The whole document: a header line, the sequences with their channels, the auto-play id,
  // then one line per node (indented by depth, class first) followed by its animations and
  // properties.
  static std::string print(const CCBDocument& document);
  // One value as text, by its property type.
  static std::string formatValue(const CCBDocument& document, uint32_t type, const CCBPropertyValue& value);
  static const char* typeName(uint32_t type);
  static const char* easingName(uint32_t easing);
  static const char* targetName(uint64_t target);

 private:
  static void printNode(const CCBDocument& document, const CCBNodeRecord& node, int depth, std::string& out);
};

}  // namespace engine
