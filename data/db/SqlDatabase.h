// @file Database object of the data layer: never throws, and shares the master connection.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/db/SqlColumn.h"

namespace Data {

class SqlConnection;

// Wraps a SQLite connection with three rules:
// - a file name that contains "MasterDB.db" (anywhere in the path) opens nothing and takes the
//   single keyed connection of `MasterDB` (opening it first on first use);
// - destroying such an object never closes that connection;
// - no operation throws: failures are logged as assertions and answered with an empty result.
class SqlDatabase {
 public:
  // `flags` are SQLiteCpp's open flags (SQLite::OPEN_READONLY and friends).
  explicit SqlDatabase(const std::string& fileName, int flags);
  explicit SqlDatabase(const std::string& fileName);
  // Adopts an open connection; used by the master database for its own object.
  explicit SqlDatabase(std::shared_ptr<SqlConnection> connection);
  virtual ~SqlDatabase();

  SqlDatabase(const SqlDatabase&) = delete;
  SqlDatabase& operator=(const SqlDatabase&) = delete;

  static bool isMasterFileName(const std::string& fileName);

  bool isOpen() const;
  const std::string& getFilename() const { return m_fileName; }

  // Runs one or more statements; answers the connection's changed-row count, also after a
  // failure (which is logged).
  int exec(const std::string& sql);
  // Runs one or more statements and tells whether they succeeded (a failure is logged).
  bool execute(const std::string& sql);
  // First column of the first row; NULL when there is no row.
  SqlColumn execAndGet(const std::string& query);
  bool tableExists(const std::string& tableName);

  int getChanges() const;
  int64_t getLastInsertRowid() const;

  SqlConnection* connection() const { return m_connection.get(); }
  const std::shared_ptr<SqlConnection>& sharedConnection() const { return m_connection; }

 private:
  std::string m_fileName;
  std::shared_ptr<SqlConnection> m_connection;
};

}  // namespace Data
