// @file A read-only statement stepped over its rows, whose values are read in place.
// This file includes SQLite's header alone: SQLiteCpp's headers declare its types differently.
#include "data/db/SqlRowCursor.h"

#include <sqlite3.h>

#include "engine/base/CCLog.h"

namespace Data {

// Prepares one query on a raw SQLite handle and walks its rows one step at a time. value() looks
// at the row where step() last stopped. A missing handle, a failed prepare or a failed step sets
// m_failed, which tells an early end from a query without rows.
SqlRowCursor::SqlRowCursor(sqlite3* handle, const std::string& query) : m_handle(handle) {
  if (!m_handle) {
    m_failed = true;
    CCLogAssert("%s", "database is not open");
    return;
  }
  if (sqlite3_prepare_v2(m_handle, query.c_str(), static_cast<int>(query.size()), &m_statement, nullptr) != SQLITE_OK) {
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    fail();
  }
}

SqlRowCursor::~SqlRowCursor() { sqlite3_finalize(m_statement); }

void SqlRowCursor::fail() {
  m_failed = true;
  CCLogAssert("%s", sqlite3_errmsg(m_handle));
}

bool SqlRowCursor::step() {
  if (!m_statement || m_done) return false;
  const int result = sqlite3_step(m_statement);
  if (result == SQLITE_ROW) return true;
  // SQLite may run a finished statement again from its first row on another step, so the end is
  // remembered, after an error too.
  m_done = true;
  if (result != SQLITE_DONE) fail();
  return false;
}

int SqlRowCursor::columnCount() const { return m_statement ? sqlite3_column_count(m_statement) : 0; }

std::string SqlRowCursor::columnName(int index) const {
  if (index < 0 || index >= columnCount()) return std::string();
  // For "SELECT id AS x" this gives "id"; an expression such as COUNT(*) has no origin and goes by
  // its result name.
  const char* origin = sqlite3_column_origin_name(m_statement, index);
  if (origin) return origin;
  const char* name = sqlite3_column_name(m_statement, index);
  return name ? name : std::string();
}

SqlValue SqlRowCursor::value(int index) const { return SqlValue(sqlite3_column_value(m_statement, index)); }

}  // namespace Data
