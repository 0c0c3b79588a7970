// @file Holds a SQLite handle's own lock for a scope.
// This file includes SQLite's header alone: SQLiteCpp's headers declare its types differently.
#include "data/db/SqlHandleLock.h"

#include <sqlite3.h>

namespace Data {

SqlHandleLock::SqlHandleLock(sqlite3* handle) : m_handle(handle) {
  if (m_handle) sqlite3_mutex_enter(sqlite3_db_mutex(m_handle));
}

SqlHandleLock::~SqlHandleLock() {
  if (m_handle) sqlite3_mutex_leave(sqlite3_db_mutex(m_handle));
}

}  // namespace Data
