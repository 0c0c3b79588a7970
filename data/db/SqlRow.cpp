// @file The current row of a row cursor, with its column names taken once per query.
#include "data/db/SqlRow.h"

#include <atomic>

#include "data/db/SqlRowCursor.h"

namespace Data {

namespace {

uint64_t nextSerial() {
  static std::atomic<uint64_t> serial { 0 };
  return ++serial;
}

}  // namespace

SqlRow::SqlRow(const SqlRowCursor& cursor) : m_cursor(cursor), m_serial(nextSerial()) {
  const int count = cursor.columnCount();
  m_names.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) m_names.push_back(cursor.columnName(i));
}

int SqlRow::indexOf(const std::string& name) const {
  for (int i = columnCount() - 1; i >= 0; --i) {
    if (m_names[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

SqlValue SqlRow::value(int index) const { return index < 0 ? SqlValue(nullptr) : m_cursor.value(index); }

}  // namespace Data
