// @file Database object of the data layer: never throws, and shares the master connection.
#include "data/db/SqlDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>

#include "data/db/DatabaseSettings.h"
#include "data/db/MasterDB.h"
#include "data/db/SqlConnection.h"
#include "data/db/SqlStatement.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

SqlDatabase::SqlDatabase(const std::string& fileName, int flags) : m_fileName(fileName) {
  if (isMasterFileName(fileName)) {
    m_connection = MasterDB::sharedDB()->sharedConnection();
    return;
  }
  auto connection = std::make_shared<SqlConnection>(fileName, flags);
  if (connection->isOpen()) m_connection = std::move(connection);
}

SqlDatabase::SqlDatabase(const std::string& fileName) : SqlDatabase(fileName, SQLite::OPEN_READONLY) {}

SqlDatabase::SqlDatabase(std::shared_ptr<SqlConnection> connection)
    : m_fileName(connection ? connection->fileName() : std::string()),
      m_connection(std::move(connection)) {}

// A private connection closes with its last holder; the master connection is also held by
// `MasterDB`, so it stays open.
SqlDatabase::~SqlDatabase() = default;

bool SqlDatabase::isMasterFileName(const std::string& fileName) {
  return fileName.find(DatabaseSettings::kMasterFileName) != std::string::npos;
}

bool SqlDatabase::isOpen() const { return m_connection && m_connection->isOpen(); }

int SqlDatabase::exec(const std::string& sql) {
  execute(sql);
  return getChanges();
}

bool SqlDatabase::execute(const std::string& sql) {
  if (!isOpen()) return engine::assertFailedReturn(false, engine::formatLine("%s", "database is not open"));
  try {
    m_connection->database()->exec(sql);
    return true;
  } catch (const std::exception& e) {
    engine::assertFailed(engine::formatLine("%s", e.what()));
    return false;
  }
}

SqlColumn SqlDatabase::execAndGet(const std::string& query) {
  SqlStatement statement(*this, query);
  statement.executeStep();
  return statement.getColumn(0);
}

bool SqlDatabase::tableExists(const std::string& tableName) {
  SqlStatement statement(*this, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?");
  statement.bind(1, tableName);
  if (!statement.executeStep()) return false;
  return statement.getColumn(0).getInt() == 1;
}

int SqlDatabase::getChanges() const { return isOpen() ? m_connection->database()->getChanges() : 0; }

int64_t SqlDatabase::getLastInsertRowid() const {
  return isOpen() ? m_connection->database()->getLastInsertRowid() : 0;
}

}  // namespace Data
