// @file Transaction on a data-layer connection, holding the connection's transaction lock.
#include "data/db/SqlTransaction.h"

#include "data/db/SqlConnection.h"
#include "data/db/SqlDatabase.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

// Ties a transaction to a scope: the lock is taken before "BEGIN", and the destructor's body rolls
// back while m_lock, released only after it, is still held.
SqlTransaction::SqlTransaction(SqlDatabase& database) : m_database(database) {
  if (SqlConnection* connection = database.connection()) {
    m_lock = std::unique_lock<std::recursive_mutex>(connection->transactionMutex());
  }
  m_began = m_database.execute("BEGIN");
}

SqlTransaction::~SqlTransaction() {
  if (m_began && !m_committed) m_database.execute("ROLLBACK");
}

bool SqlTransaction::commit() {
  if (m_committed) return engine::assertFailedReturn(false, engine::formatLine("%s", "Transaction already commited"));
  if (!m_began) return false;
  // A failed "COMMIT" leaves m_committed false, so the destructor still sends "ROLLBACK".
  m_committed = m_database.execute("COMMIT");
  return m_committed;
}

}  // namespace Data
