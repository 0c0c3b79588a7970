// @file The one loader of master rows: fills a fixed-layout row by its layout, from a statement's row or a row map.
#include "data/master/RowFiller.h"

#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "Classes/core/ZelvothTime.h"
#include "data/db/SqlRow.h"

namespace Data {

namespace {

const std::string kEmpty;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool isDecimalDigit(char c) { return c >= '0' && c <= '9'; }

template <class Value>
void store(char* target, Value value) {
  std::memcpy(target, &value, sizeof value);
}

// A column's value given as its text (a row map's entry).
class TextValue {
 public:
  explicit TextValue(const std::string& text) : m_text(text) {}
  int integer() const { return RowFiller::parseInt(m_text.c_str()); }
  double real() const { return RowFiller::parseReal(m_text.c_str()); }
  std::string_view text() const { return m_text; }
  const char* terminatedText() const { return m_text.c_str(); }

 private:
  const std::string& m_text;
};

// A value of a statement's row, read by its storage: numbers as numbers, the rest by its text.
class ColumnValue {
 public:
  explicit ColumnValue(SqlValue value) : m_value(value) {}
  int integer() const {
    // A real's leading digits, as its text reads, keep "1.0e+20" reading as 1.
    if (m_value.storage() == SqlStorage::Integer) return RowFiller::clampedInt(m_value.integer());
    return RowFiller::parseInt(terminatedText());
  }
  double real() const {
    const SqlStorage storage = m_value.storage();
    if (storage == SqlStorage::Integer || storage == SqlStorage::Real) return m_value.real();
    return RowFiller::parseReal(terminatedText());
  }
  std::string_view text() const { return m_value.text(); }
  // SQLite ends every value's text with a zero byte.
  const char* terminatedText() const { return m_value.text().data(); }

 private:
  SqlValue m_value;
};

template <class Value>
void fillField(const FieldLayout& field, const Value& value, char* row) {
  char* target = row + field.offset;
  switch (field.kind) {
    case FieldKind::Int: store(target, value.integer()); break;
    case FieldKind::Float: store(target, RowFiller::narrowedFloat(value.real())); break;
    case FieldKind::Double: store(target, value.real()); break;
    case FieldKind::Bool: store(target, value.integer() != 0); break;
    case FieldKind::Unsigned: store(target, RowFiller::clampedUnsigned(value.real())); break;
    case FieldKind::Text: RowFiller::copyText(target, field.width, value.text()); break;
    case FieldKind::String: reinterpret_cast<std::string*>(target)->assign(value.text()); break;
    case FieldKind::Unfilled: break;
    case FieldKind::GameTime:
      store(target, static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(value.terminatedText())));
      break;
  }
}

}  // namespace

void RowFiller::resolve(const STRMAP& values) {
  m_values.clear();
  for (const FieldLayout& field : m_layout.fields()) {
    auto found = values.find(field.column);
    m_values.push_back(found == values.end() ? nullptr : &found->second);
  }
  m_resolvedFor = &values;
}

void RowFiller::resolve(const SqlRow& values) {
  m_columns.clear();
  for (const FieldLayout& field : m_layout.fields()) m_columns.push_back(values.indexOf(field.column));
  m_resolvedSerial = values.serial();
}

void RowFiller::fill(const STRMAP& values, void* row) {
  if (m_resolvedFor != &values || m_values.size() != m_layout.fields().size()) resolve(values);
  char* base = static_cast<char*>(row);
  const auto& fields = m_layout.fields();
  for (size_t i = 0; i < fields.size(); ++i) fillField(fields[i], TextValue(m_values[i] ? *m_values[i] : kEmpty), base);
}

void RowFiller::fill(const SqlRow& values, void* row) {
  if (m_resolvedSerial != values.serial() || m_columns.size() != m_layout.fields().size()) resolve(values);
  char* base = static_cast<char*>(row);
  const auto& fields = m_layout.fields();
  for (size_t i = 0; i < fields.size(); ++i) {
    fillField(fields[i], ColumnValue(values.value(m_columns[i])), base);
  }
}

void RowFiller::fillFromMap(const TableLayout& layout, const STRMAP& values, void* row) {
  RowFiller filler(layout);
  filler.fill(values, row);
}

void RowFiller::copyText(char* field, size_t width, std::string_view value) {
  if (width == 0) return;
  size_t length = value.size() < width - 1 ? value.size() : width - 1;
  // When the cut falls inside a character, the whole character goes.
  if (length < value.size()) {
    while (length > 0 && isContinuationByte(value[length])) --length;
  }
  if (length > 0) std::memcpy(field, value.data(), length);
  field[length] = '\0';
}

int RowFiller::clampedInt(int64_t number) {
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

unsigned int RowFiller::clampedUnsigned(double number) {
  if (!(number > 0)) return 0;
  if (number >= static_cast<double>(UINT_MAX)) return UINT_MAX;
  return static_cast<unsigned int>(number);
}

int RowFiller::parseInt(const char* text) { return clampedInt(std::strtoll(text, nullptr, 10)); }

double RowFiller::parseReal(const char* text) {
  if (!text) return 0;
  // The leading blanks the integer rule skips too, then the decimal form's longest prefix:
  // sign, digits, one point, digits, and an exponent only when it has digits.
  const char* cursor = text;
  while (std::isspace(static_cast<unsigned char>(*cursor))) ++cursor;
  const bool negative = *cursor == '-';
  if (*cursor == '-' || *cursor == '+') ++cursor;
  const char* start = cursor;
  size_t digits = 0;
  for (; isDecimalDigit(*cursor); ++cursor) ++digits;
  if (*cursor == '.') {
    for (++cursor; isDecimalDigit(*cursor); ++cursor) ++digits;
  }
  if (digits == 0) return 0;
  if (*cursor == 'e' || *cursor == 'E') {
    const char* exponent = cursor + 1;
    if (*exponent == '-' || *exponent == '+') ++exponent;
    if (isDecimalDigit(*exponent)) {
      cursor = exponent;
      while (isDecimalDigit(*cursor)) ++cursor;
    }
  }
  // from_chars reads the prefix in the C locale's form, whatever the process's locale.
  double value = 0;
  const std::from_chars_result read = std::from_chars(start, cursor, value, std::chars_format::general);
  if (read.ec != std::errc() || !std::isfinite(value)) return 0;
  return negative ? -value : value;
}

float RowFiller::parseFloat(const char* text) { return narrowedFloat(parseReal(text)); }

float RowFiller::narrowedFloat(double number) {
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) return 0;
  return static_cast<float>(number);
}

unsigned int RowFiller::parseUnsigned(const char* text) { return clampedUnsigned(parseReal(text)); }

}  // namespace Data
