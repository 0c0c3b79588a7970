// @file Texts put into scripts that the game hands to its web pages.
#pragma once

#include <string>

class JavaScriptText {
 public:
  // The text as a double-quoted JavaScript string literal: quotes, backslashes, control
  // characters, "<", ">", "&", "%" and the two Unicode line separators are escaped, so the
  // text can never end the literal or change the script (the script travels as a
  // "javascript:" URL, whose "%" sequences a web view may decode first).
  static std::string literal(const std::string& text);
  // JSON text made safe to stand as an expression in such a script: "%" and the Unicode line
  // separators (which only occur inside JSON strings) become \u escapes.
  static std::string json(const std::string& jsonText);
};
