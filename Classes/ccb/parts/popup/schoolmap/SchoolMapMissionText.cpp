// @file The texts of the school-map mission cells.
#include "Classes/ccb/parts/popup/schoolmap/SchoolMapMissionText.h"

#include <vector>

namespace {

// Fills a condition text by splitting the values at their commas and replacing the placeholders
// one by one in a copy of the text.
const char kPlaceholder[] = "%s";

std::vector<std::string> splitValues(const std::string& values) {
  std::vector<std::string> list;
  if (values.empty()) return list;
  size_t start = 0;
  while (true) {
    const size_t comma = values.find(',', start);
    // Without a further comma, substr cuts the oversized count to the rest of the text. Empty
    // fields count as values: "3,,5" gives "3", "" and "5".
    list.push_back(values.substr(start, comma - start));
    if (comma == std::string::npos) return list;
    start = comma + 1;
  }
}

}  // namespace

bool SchoolMapMissionText::fillPlaceholders(const std::string& text, const std::string& values, std::string* out) {
  std::string filled = text;
  const std::vector<std::string> list = splitValues(values);
  size_t next = 0;
  size_t at = filled.find(kPlaceholder);
  while (at != std::string::npos) {
    if (next == list.size()) {
      *out = filled;
      return false;
    }
    filled.replace(at, sizeof(kPlaceholder) - 1, list[next]);
    at = filled.find(kPlaceholder, at + list[next].size());
    ++next;
  }
  *out = filled;
  return true;
}
