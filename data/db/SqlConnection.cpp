// @file One open SQLite connection and the lock that keeps its transactions apart.
#include "data/db/SqlConnection.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

SqlConnection::SqlConnection(const std::string& fileName, int flags) : m_fileName(fileName) {
  try {
    // SQLiteCpp closes the handle of a failed open before it throws.
    m_database = std::make_unique<SQLite::Database>(fileName, flags);
  } catch (const std::exception& e) {
    engine::assertFailed(engine::formatLine("%s", e.what()));
    m_database.reset();
  }
}

SqlConnection::~SqlConnection() = default;

}  // namespace Data
