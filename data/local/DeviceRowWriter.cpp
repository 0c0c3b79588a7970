// @file The texts of a fixed-layout row as the device database stores them: column name -> text.
#include "data/local/DeviceRowWriter.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/db/DBUtil.h"

namespace Data {

namespace {

// Turns a row struct into column texts by reading each field at its layout offset, where the
// field's kind picks both the C++ type and the notation. Full rows and key-only maps go through
// the same textOf(), so with the same number style a key column has the same text in both.
template <class Value>
Value valueAt(const char* place) {
  Value value;
  // Copying the bytes puts no alignment demand on the field's address.
  std::memcpy(&value, place, sizeof value);
  return value;
}

}  // namespace

std::string DeviceRowWriter::textOf(const FieldLayout& field, const char* row, NumberText numbers) {
  const char* place = row + field.offset;
  switch (field.kind) {
    case FieldKind::Int:
    case FieldKind::GameTime: {
      const int value = valueAt<int>(place);
      // A value of -5 becomes "4294967291" here and "-5" below.
      if (numbers == NumberText::Unsigned) return DBUtil::stringFromInt(static_cast<unsigned int>(value));
      return std::to_string(value);
    }
    case FieldKind::Unsigned: return DBUtil::stringFromInt(valueAt<unsigned int>(place));
    case FieldKind::Float: return DBUtil::stringFromFloat(valueAt<float>(place));
    case FieldKind::Double: {
      char text[32];
      // Seventeen significant digits are enough to read back the same double: 0.1 is written as
      // "0.10000000000000001". The longest finite result takes 24 characters, so the buffer holds
      // it.
      std::snprintf(text, sizeof text, "%.17g", valueAt<double>(place));
      return text;
    }
    case FieldKind::Bool: return DBUtil::stringFromBool(valueAt<bool>(place));
    // A text that fills its whole field may have no terminating zero, so the search stops at the
    // field's width.
    case FieldKind::Text: return std::string(place, strnlen(place, field.width));
    case FieldKind::String: return *reinterpret_cast<const std::string*>(place);
    default: return std::string();
  }
}

STRMAP DeviceRowWriter::textsOf(const TableLayout& layout, const void* row, NumberText numbers) {
  STRMAP texts;
  for (const FieldLayout& field : layout.fields()) {
    texts[field.column] = textOf(field, static_cast<const char*>(row), numbers);
  }
  return texts;
}

STRMAP DeviceRowWriter::keyTextsOf(const TableLayout& layout, const void* row, NumberText numbers) {
  STRMAP texts;
  // The key is kept as positions in fields(), not as column names.
  for (size_t index : layout.keyFields()) {
    const FieldLayout& field = layout.fields()[index];
    texts[field.column] = textOf(field, static_cast<const char*>(row), numbers);
  }
  return texts;
}

STRList DeviceRowWriter::keyColumns(const TableLayout& layout) {
  STRList columns;
  for (size_t index : layout.keyFields()) columns.push_back(layout.fields()[index].column);
  return columns;
}

}  // namespace Data
