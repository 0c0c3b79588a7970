// @file The current row of a row cursor, with its column names taken once per query.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/db/SqlValue.h"

namespace Data {

class SqlRowCursor;

// Made on a cursor standing on its first row; its values are those of the row the cursor
// stands on. It must go before its cursor does. Every row object has its own serial, so a
// reader that resolves names to indexes can tell a new query from the one it resolved.
class SqlRow {
 public:
  explicit SqlRow(const SqlRowCursor& cursor);
  SqlRow(const SqlRow&) = delete;
  SqlRow& operator=(const SqlRow&) = delete;

  int columnCount() const { return static_cast<int>(m_names.size()); }
  // The origin (table column) name of a result column; its result name when it has no origin.
  const std::string& columnName(int index) const { return m_names[static_cast<size_t>(index)]; }
  // The last column of that name (the one a row map would keep); -1 when there is none.
  int indexOf(const std::string& name) const;
  // A value of the current row, index in [0, columnCount()); NULL for -1.
  SqlValue value(int index) const;
  uint64_t serial() const { return m_serial; }

 private:
  const SqlRowCursor& m_cursor;
  std::vector<std::string> m_names;
  uint64_t m_serial;
};

}  // namespace Data
