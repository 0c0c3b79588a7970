// @file Values passed across the Java border.
#include "engine/platform/jni/JavaValue.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <sstream>

namespace engine {

namespace {

// Values crossing the Java border carry a type tag that selects which field counts: m_integer for
// booleans and integers, m_real for floating point, m_text for strings and class names. The
// conversions switch on that tag and fall back to false or zero for kinds without a number, and
// narrowing clamps to the target's range instead of overflowing.
int64_t saturateToLong(double value) {
  if (std::isnan(value)) return 0;
  // The literal rounds up to 2^63 as a double, one past the largest int64_t, so equality has to
  // saturate too; casting it would be undefined.
  if (value >= 9223372036854775807.0) return std::numeric_limits<int64_t>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(value);
}

}  // namespace

JavaValue JavaValue::null() {
  JavaValue value;
  value.m_type = Type::Null;
  return value;
}

JavaValue JavaValue::object(std::string className) {
  JavaValue value;
  value.m_type = Type::Object;
  value.m_text = std::move(className);
  return value;
}

bool JavaValue::asBool() const {
  switch (m_type) {
    case Type::Bool:
    case Type::Int:
    case Type::Long:
      return m_integer != 0;
    case Type::Float:
    case Type::Double:
      // Compared as a real number, so 0.5 is true although asLong() truncates it to 0.
      return m_real != 0.0;
    default:
      return false;
  }
}

int64_t JavaValue::asLong() const {
  switch (m_type) {
    case Type::Bool:
    case Type::Int:
    case Type::Long:
      return m_integer;
    case Type::Float:
    case Type::Double:
      return saturateToLong(m_real);
    default:
      return 0;
  }
}

int32_t JavaValue::asInt() const {
  // Clamps in two steps: Double 1e20 first becomes the largest int64_t, then 2147483647.
  int64_t value = asLong();
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

double JavaValue::asDouble() const {
  switch (m_type) {
    case Type::Bool:
    case Type::Int:
    case Type::Long:
      return static_cast<double>(m_integer);
    case Type::Float:
    case Type::Double:
      return m_real;
    default:
      return 0.0;
  }
}

float JavaValue::asFloat() const {
  return static_cast<float>(asDouble());
}

std::string JavaValue::describe() const {
  std::ostringstream out;
  switch (m_type) {
    case Type::Void: return "void";
    case Type::Null: return "null";
    case Type::Bool: return m_integer ? "true" : "false";
    case Type::Int:
    case Type::Long:
      out << m_integer;
      return out.str();
    case Type::Float:
    case Type::Double:
      // Default stream precision keeps six significant digits, so 0.1234567 prints as 0.123457 and
      // unequal values can look alike.
      out << m_real;
      return out.str();
    case Type::String: return "\"" + m_text + "\"";
    case Type::Object: return "object " + m_text;
  }
  return "void";
}

bool JavaValue::operator==(const JavaValue& other) const {
  // No conversion takes place: Int 1 and Long 1 differ, as do a string and an object with the same
  // text.
  if (m_type != other.m_type) return false;
  switch (m_type) {
    case Type::Void:
    case Type::Null:
      return true;
    case Type::Bool:
    case Type::Int:
    case Type::Long:
      return m_integer == other.m_integer;
    case Type::Float:
    case Type::Double:
      return m_real == other.m_real;
    case Type::String:
    case Type::Object:
      return m_text == other.m_text;
  }
  return false;
}

void PrintTo(const JavaValue& value, std::ostream* out) {
  *out << value.describe();
}

}  // namespace engine
