// @file A value passed to or returned from the Java side: void, a primitive, a string or an object.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

namespace engine {

class JavaValue {
 public:
  enum class Type { Void, Null, Bool, Int, Long, Float, Double, String, Object };

  // The empty value: what a call with no handler, or a void method, answers.
  JavaValue() = default;
  JavaValue(bool value) : m_type(Type::Bool), m_integer(value ? 1 : 0) {}
  JavaValue(int32_t value) : m_type(Type::Int), m_integer(value) {}
  JavaValue(int64_t value) : m_type(Type::Long), m_integer(value) {}
  JavaValue(float value) : m_type(Type::Float), m_real(value) {}
  JavaValue(double value) : m_type(Type::Double), m_real(value) {}
  JavaValue(std::string text) : m_type(Type::String), m_text(std::move(text)) {}
  JavaValue(const char* text) : m_type(Type::String), m_text(text ? text : "") {}

  // A null object reference (a null string included).
  static JavaValue null();
  // A non-null object of the Java side that is not a string, known by its class name.
  static JavaValue object(std::string className);

  Type type() const { return m_type; }
  bool isVoid() const { return m_type == Type::Void; }
  bool isNull() const { return m_type == Type::Null; }
  bool isString() const { return m_type == Type::String; }

  // Conversions used when a value is returned as another kind; numbers convert
  // (saturating), everything else reads as false, 0 or the empty text.
  bool asBool() const;
  int32_t asInt() const;
  int64_t asLong() const;
  float asFloat() const;
  double asDouble() const;
  // The text of a string value; empty for every other kind.
  const std::string& asString() const { return m_text; }
  // The class name of an object value.
  const std::string& className() const { return m_text; }

  // A short, readable form for logs and test messages: "\"text\"", "12", "true", "null", "void".
  std::string describe() const;

  bool operator==(const JavaValue& other) const;
  bool operator!=(const JavaValue& other) const { return !(*this == other); }

 private:
  Type m_type { Type::Void };
  int64_t m_integer { 0 };
  double m_real { 0.0 };
  std::string m_text;
};

// Lets GoogleTest print values in failure messages.
void PrintTo(const JavaValue& value, std::ostream* out);

}  // namespace engine
