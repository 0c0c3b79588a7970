// @file Transaction on a data-layer connection, holding the connection's transaction lock.
#pragma once

#include <mutex>

namespace Data {

class SqlDatabase;

// Sends "BEGIN" when made, "COMMIT" on `commit`, and "ROLLBACK" when destroyed uncommitted.
// The connection's transaction lock is held from construction to destruction, so that two
// threads sharing one connection never interleave their transactions.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlDatabase& database);
  virtual ~SqlTransaction();

  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;

  // False when "BEGIN" failed (logged); the transaction then commits nothing.
  bool isActive() const { return m_began && !m_committed; }
  // True when "COMMIT" succeeded.
  bool commit();

 private:
  SqlDatabase& m_database;
  std::unique_lock<std::recursive_mutex> m_lock;
  bool m_began { false };
  bool m_committed { false };
};

}  // namespace Data
