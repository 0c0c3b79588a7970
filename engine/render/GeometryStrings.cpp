// @file Parsing of "{x,y}", "{w,h}" and "{{x,y},{w,h}}".
#include "engine/render/GeometryStrings.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Reads a brace pattern such as "{{#,#},{#,#}}" where each # is a number.
bool parsePattern(const std::string& text, const char* pattern, std::vector<float>& numbers) {
  size_t at = 0;
  auto skipSpaces = [&] {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
  };
  // Walks the pattern, not the text: each brace or comma must match exactly, and each # consumes
  // one number.
  for (const char* p = pattern; *p; ++p) {
    skipSpaces();
    if (*p != '#') {
      if (at >= text.size() || text[at] != *p) return false;
      ++at;
      continue;
    }
    const char* begin = text.c_str() + at;
    char* end = nullptr;
    // strtof stops at the first character that cannot belong to the number, so in "{12,5}" it
    // reads 12 and leaves end at the comma.
    const float value = std::strtof(begin, &end);
    // Nothing was consumed, so there is no number here, as in "{,5}".
    if (end == begin) return false;
    numbers.push_back(value);
    at += static_cast<size_t>(end - begin);
  }
  skipSpaces();
  // Text left over after the pattern is refused, so "{1,2}x" fails.
  return at == text.size();
}

}  // namespace

bool GeometryStrings::parsePoint(const std::string& text, CCPoint& out) {
  std::vector<float> n;
  if (!parsePattern(text, "{#,#}", n)) return false;
  // A successful parse has pushed one value for each #, so both indexes exist.
  out = CCPoint(n[0], n[1]);
  return true;
}

bool GeometryStrings::parseSize(const std::string& text, CCSize& out) {
  std::vector<float> n;
  if (!parsePattern(text, "{#,#}", n)) return false;
  out = CCSize(n[0], n[1]);
  return true;
}

bool GeometryStrings::parseRect(const std::string& text, CCRect& out) {
  std::vector<float> n;
  if (!parsePattern(text, "{{#,#},{#,#}}", n)) return false;
  out = CCRect(n[0], n[1], n[2], n[3]);
  return true;
}

}  // namespace engine
