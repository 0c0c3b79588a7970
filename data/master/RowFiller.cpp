// @file The one loader of master rows: fills a fixed-layout row from a row map by its layout.
#include "data/master/RowFiller.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Classes/core/ZelvothTime.h"

namespace Data {

namespace {

const std::string kEmpty;

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

void RowFiller::resolve(const STRMAP& values) {
  m_values.clear();
  for (const FieldLayout& field : m_layout.fields()) {
    auto found = values.find(field.column);
    m_values.push_back(found == values.end() ? nullptr : &found->second);
  }
  m_resolvedFor = &values;
}

void RowFiller::fill(const STRMAP& values, void* row) {
  if (m_resolvedFor != &values || m_values.size() != m_layout.fields().size()) resolve(values);
  char* base = static_cast<char*>(row);
  const auto& fields = m_layout.fields();
  for (size_t i = 0; i < fields.size(); ++i) fillField(fields[i], m_values[i] ? *m_values[i] : kEmpty, base);
}

void RowFiller::fillFromMap(const TableLayout& layout, const STRMAP& values, void* row) {
  RowFiller filler(layout);
  filler.fill(values, row);
}

void RowFiller::fillField(const FieldLayout& field, const std::string& value, char* row) const {
  char* target = row + field.offset;
  switch (field.kind) {
    case FieldKind::Int: {
      const int number = parseInt(value);
      std::memcpy(target, &number, sizeof number);
      break;
    }
    case FieldKind::Float: {
      const float number = static_cast<float>(parseReal(value));
      std::memcpy(target, &number, sizeof number);
      break;
    }
    case FieldKind::Double: {
      const double number = parseReal(value);
      std::memcpy(target, &number, sizeof number);
      break;
    }
    case FieldKind::Bool: {
      const bool flag = parseInt(value) != 0;
      std::memcpy(target, &flag, sizeof flag);
      break;
    }
    case FieldKind::Unsigned: {
      const unsigned int number = parseUnsigned(value);
      std::memcpy(target, &number, sizeof number);
      break;
    }
    case FieldKind::Text: copyText(target, field.width, value); break;
    case FieldKind::String: *reinterpret_cast<std::string*>(target) = value; break;
    case FieldKind::Unfilled: break;
    case FieldKind::GameTime: {
      const int seconds = static_cast<int>(ZelvothTime::getTimeFromAPIFormatJST(value.c_str()));
      std::memcpy(target, &seconds, sizeof seconds);
      break;
    }
  }
}

void RowFiller::copyText(char* field, size_t width, const std::string& value) {
  if (width == 0) return;
  size_t length = value.size() < width - 1 ? value.size() : width - 1;
  // When the cut falls inside a character, the whole character goes.
  if (length < value.size()) {
    while (length > 0 && isContinuationByte(value[length])) --length;
  }
  std::memcpy(field, value.data(), length);
  field[length] = '\0';
}

int RowFiller::parseInt(const std::string& text) {
  const long long number = std::strtoll(text.c_str(), nullptr, 10);
  if (number > INT_MAX) return INT_MAX;
  if (number < INT_MIN) return INT_MIN;
  return static_cast<int>(number);
}

double RowFiller::parseReal(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

unsigned int RowFiller::parseUnsigned(const std::string& text) {
  const double number = parseReal(text);
  if (!(number > 0)) return 0;
  if (number >= static_cast<double>(UINT_MAX)) return UINT_MAX;
  return static_cast<unsigned int>(number);
}

}  // namespace Data
