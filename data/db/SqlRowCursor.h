// @file A read-only statement stepped over its rows, whose values are read in place.
#pragma once

#include <string>

#include "data/db/SqlValue.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Data {

// The statement of the row-reading path: prepared on a raw handle so that a row's values are
// read without a column object, a lock or a copy per value. Failures are logged as the data
// layer's statements log them and leave no rows.
class SqlRowCursor {
 public:
  SqlRowCursor(sqlite3* handle, const std::string& query);
  ~SqlRowCursor();
  SqlRowCursor(const SqlRowCursor&) = delete;
  SqlRowCursor& operator=(const SqlRowCursor&) = delete;

  bool isPrepared() const { return m_statement != nullptr; }
  // Steps to the next row; true while a row is ready.
  bool step();
  bool hasFailed() const { return m_failed; }

  int columnCount() const;
  // The origin (table column) name of a result column; its result name when it has no origin.
  std::string columnName(int index) const;
  // A value of the current row; index in [0, columnCount()).
  SqlValue value(int index) const;

 private:
  void fail();

  sqlite3* m_handle;
  sqlite3_stmt* m_statement { nullptr };
  bool m_done { false };
  bool m_failed { false };
};

}  // namespace Data
