// @file Decoding of Java method signatures.
#include "engine/platform/jni/JniSignature.h"

namespace engine {

namespace {

// Reads one field type at `pos`; advances past it. `allowVoid` is true for the return type.
bool readType(const std::string& text, size_t& pos, bool allowVoid, JavaType& type) {
  if (pos >= text.size()) return false;
  char code = text[pos];
  switch (code) {
    case 'Z': type = JavaType::Boolean; ++pos; return true;
    case 'B': type = JavaType::Byte; ++pos; return true;
    case 'C': type = JavaType::Char; ++pos; return true;
    case 'S': type = JavaType::Short; ++pos; return true;
    case 'I': type = JavaType::Int; ++pos; return true;
    case 'J': type = JavaType::Long; ++pos; return true;
    case 'F': type = JavaType::Float; ++pos; return true;
    case 'D': type = JavaType::Double; ++pos; return true;
    case 'V':
      if (!allowVoid) return false;
      type = JavaType::Void;
      ++pos;
      return true;
    case 'L': {
      // The name runs up to the semicolon. In "Ljava/lang/String;" read from 0, end is 17, the 16
      // characters between are compared, and pos becomes 18. "L;" has no name and is refused.
      size_t end = text.find(';', pos);
      if (end == std::string::npos || end == pos + 1) return false;
      type = text.compare(pos + 1, end - pos - 1, "java/lang/String") == 0 ? JavaType::String : JavaType::Object;
      pos = end + 1;
      return true;
    }
    case '[': {
      // Steps over the bracket and reads the element type, so "[[I" recurses twice and still
      // yields one Object. Passing false for allowVoid is what refuses "[V".
      ++pos;
      JavaType element;
      if (!readType(text, pos, false, element)) return false;
      type = JavaType::Object;
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

bool JniSignature::parse(const std::string& text, JniSignature& out) {
  if (text.empty() || text[0] != '(') return false;
  JniSignature decoded;
  size_t pos = 1;
  while (pos < text.size() && text[pos] != ')') {
    JavaType type;
    if (!readType(text, pos, false, type)) return false;
    decoded.parameters.push_back(type);
  }
  // The loop also stops when the text runs out, as with "(I"; reading text[pos] as the closing
  // bracket is right only after this check.
  if (pos >= text.size()) return false;
  ++pos;
  if (!readType(text, pos, true, decoded.returnType)) return false;
  // Exactly one return type may follow the bracket: "()VI" leaves pos at 3 of 4 and is refused.
  if (pos != text.size()) return false;
  out = std::move(decoded);
  return true;
}

}  // namespace engine
