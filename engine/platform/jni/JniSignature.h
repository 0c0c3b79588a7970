// @file A decoded Java method signature such as "(Ljava/lang/String;IZ)V".
#pragma once

#include <string>
#include <vector>

namespace engine {

// The kinds of values a Java method takes or returns.
enum class JavaType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, String, Object };

struct JniSignature {
  std::vector<JavaType> parameters;
  JavaType returnType { JavaType::Void };

  // Decodes a method signature; false (and `out` untouched) when it is malformed.
  // Arrays and classes other than java.lang.String decode as Object.
  static bool parse(const std::string& text, JniSignature& out);
};

}  // namespace engine
