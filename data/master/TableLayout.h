// @file The description of a master table: its name, query, and each column's field in the row.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Data {

// How a column's text becomes a field.
enum class FieldKind {
  Int,       // int32, the leading decimal number of the text (0 when there is none)
  Float,     // float, the text read as a real
  Double,    // double, the text read as a real
  Bool,      // one byte, true for a decimal number other than 0
  Unsigned,  // uint32, the text read as a real and truncated toward zero (negative: 0)
  Text,      // char[N], the text cut to N-1 bytes on a UTF-8 character boundary
  String,    // std::string, the whole text
  GameTime,  // int32, game-clock seconds of a Japan-time date-time text (empty: 0)
  Unfilled,  // int32 that no column fills: it stays 0 in every loaded row, but may be a key
};

struct FieldLayout {
  std::string column;
  FieldKind kind { FieldKind::Int };
  size_t offset { 0 };
  size_t width { 0 };  // bytes of a Text field
};

// A table written once: where a row's fields lie, which columns fill them, which fields are its
// key for `set`. The row type itself is named by `MasterRowLayout<Row>`.
class TableLayout {
 public:
  // `query` defaults to "SELECT * FROM " + table. Key columns must be columns of `fields`.
  TableLayout(std::string table, std::vector<FieldLayout> fields, const std::vector<std::string>& keyColumns = {},
              std::string query = std::string());

  const std::string& table() const { return m_table; }
  const std::string& query() const { return m_query; }
  const std::vector<FieldLayout>& fields() const { return m_fields; }
  // Indexes into `fields` of the key columns; empty for a table whose `set` appends.
  const std::vector<size_t>& keyFields() const { return m_keyFields; }

  // True when the key fields of two rows of this table are equal.
  bool sameKey(const void* first, const void* second) const;

 private:
  std::string m_table;
  std::vector<FieldLayout> m_fields;
  std::vector<size_t> m_keyFields;
  std::string m_query;
};

// Specialised once per row type: `static const TableLayout& get()`.
template <class Row>
struct MasterRowLayout;

// Byte offset of a member in its row, read from a real (zeroed) row.
template <class Row, class Member>
size_t fieldOffset(Member Row::*member) {
  const auto probe = std::make_unique<Row>();
  return static_cast<size_t>(reinterpret_cast<const char*>(&((*probe).*member)) -
                             reinterpret_cast<const char*>(probe.get()));
}

// The field of a column, its kind taken from the member's type.
template <class Row>
FieldLayout field(const char* column, int Row::*member) {
  return { column, FieldKind::Int, fieldOffset(member), sizeof(int) };
}
template <class Row>
FieldLayout field(const char* column, float Row::*member) {
  return { column, FieldKind::Float, fieldOffset(member), sizeof(float) };
}
template <class Row>
FieldLayout field(const char* column, double Row::*member) {
  return { column, FieldKind::Double, fieldOffset(member), sizeof(double) };
}
template <class Row>
FieldLayout field(const char* column, bool Row::*member) {
  return { column, FieldKind::Bool, fieldOffset(member), sizeof(bool) };
}
template <class Row>
FieldLayout field(const char* column, unsigned int Row::*member) {
  return { column, FieldKind::Unsigned, fieldOffset(member), sizeof(unsigned int) };
}
template <class Row, size_t N>
FieldLayout field(const char* column, char (Row::*member)[N]) {
  return { column, FieldKind::Text, fieldOffset(member), N };
}
template <class Row>
FieldLayout field(const char* column, std::string Row::*member) {
  return { column, FieldKind::String, fieldOffset(member), 0 };
}
// An int field filled from a date-time text by the game clock.
template <class Row>
FieldLayout gameTimeField(const char* column, int Row::*member) {
  return { column, FieldKind::GameTime, fieldOffset(member), sizeof(int) };
}

// An int field that no column fills; `name` only identifies it as a key column.
template <class Row>
FieldLayout unfilledField(const char* name, int Row::*member) {
  return { name, FieldKind::Unfilled, fieldOffset(member), sizeof(int) };
}

}  // namespace Data
