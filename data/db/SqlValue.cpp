// @file One value of a statement's current row, read by its storage without a copy.
// This file includes SQLite's header alone: SQLiteCpp's headers declare its types differently.
#include "data/db/SqlValue.h"

#include <sqlite3.h>

namespace Data {

namespace {

sqlite3_value* handleOf(void* value) { return static_cast<sqlite3_value*>(value); }

}  // namespace

SqlStorage SqlValue::storage() const {
  if (!m_value) return SqlStorage::Null;
  switch (sqlite3_value_type(handleOf(m_value))) {
    case SQLITE_INTEGER: return SqlStorage::Integer;
    case SQLITE_FLOAT: return SqlStorage::Real;
    case SQLITE_TEXT: return SqlStorage::Text;
    case SQLITE_BLOB: return SqlStorage::Blob;
    default: return SqlStorage::Null;
  }
}

int64_t SqlValue::integer() const { return m_value ? sqlite3_value_int64(handleOf(m_value)) : 0; }

double SqlValue::real() const { return m_value ? sqlite3_value_double(handleOf(m_value)) : 0.0; }

std::string_view SqlValue::text() const {
  const unsigned char* text = m_value ? sqlite3_value_text(handleOf(m_value)) : nullptr;
  if (!text) return std::string_view("", 0);
  return std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_value_bytes(handleOf(m_value))));
}

}  // namespace Data
