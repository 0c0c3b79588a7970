// @file Texts put into scripts that the game hands to its web pages.
#include "libs/webview/JavaScriptText.h"

#include <cstdio>

namespace {

// Escapes text for scripts in one pass over its bytes. Both public methods first look for a
// three-byte line separator at each position and only then treat the single byte. json() changes
// far less than literal(), because its input already carries its own quotes and escapes.
const std::string kLineSeparator = "\xE2\x80\xA8";
const std::string kParagraphSeparator = "\xE2\x80\xA9";

std::string unicodeEscape(unsigned int code) {
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
  return escaped;
}

// Appends the escape of a line separator at `i` (and moves past it); false when there is none.
bool appendSeparator(const std::string& text, size_t& i, std::string& out) {
  if (text.compare(i, 3, kLineSeparator) == 0) {
    out += "\\u2028";
  } else if (text.compare(i, 3, kParagraphSeparator) == 0) {
    out += "\\u2029";
  } else {
    return false;
  }
  // Skips two of the three bytes; the caller's ++i skips the last.
  i += 2;
  return true;
}

}  // namespace

std::string JavaScriptText::literal(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    // As a signed char, a UTF-8 byte of 0x80 or above would be negative and be taken for a control
    // character below.
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (appendSeparator(text, i, out)) continue;
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '<':
      case '>':
      case '&':
      case '%':
      case '\'':
        out += unicodeEscape(c);
        break;
      default:
        if (c < 0x20 || c == 0x7F) {
          out += unicodeEscape(c);
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

std::string JavaScriptText::json(const std::string& jsonText) {
  std::string out;
  out.reserve(jsonText.size());
  for (size_t i = 0; i < jsonText.size(); ++i) {
    if (appendSeparator(jsonText, i, out)) continue;
    if (jsonText[i] == '%') {
      out += "\\u0025";
    } else {
      out += jsonText[i];
    }
  }
  return out;
}
