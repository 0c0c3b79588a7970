// @file Holds a SQLite handle's own lock for a scope.
#pragma once

struct sqlite3;

namespace Data {

// Every call on a connection opened in SQLite's serialized mode takes and gives back the
// handle's recursive lock. A reader that holds it over the many column reads of one row turns
// each of those into a cheap re-entry. Nothing that waits on another thread may run while it
// is held. Does nothing for a null handle or one that is not serialized.
class SqlHandleLock {
 public:
  explicit SqlHandleLock(sqlite3* handle);
  ~SqlHandleLock();
  SqlHandleLock(const SqlHandleLock&) = delete;
  SqlHandleLock& operator=(const SqlHandleLock&) = delete;

 private:
  sqlite3* m_handle;
};

}  // namespace Data
