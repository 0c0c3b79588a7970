// @file One open SQLite connection and the lock that keeps its transactions apart.
#pragma once

#include <memory>
#include <mutex>
#include <string>

namespace SQLite {
class Database;
}

namespace Data {

// Owns one SQLiteCpp database object. A failed open is logged and leaves no connection.
class SqlConnection {
 public:
  SqlConnection(const std::string& fileName, int flags);
  virtual ~SqlConnection();

  SqlConnection(const SqlConnection&) = delete;
  SqlConnection& operator=(const SqlConnection&) = delete;

  bool isOpen() const { return m_database != nullptr; }
  SQLite::Database* database() const { return m_database.get(); }
  const std::string& fileName() const { return m_fileName; }

  // Held for the whole of every transaction on this connection, so that transactions of
  // different threads never interleave on it. Recursive: the owning thread keeps running
  // statements while it holds it.
  std::recursive_mutex& transactionMutex() { return m_transactionMutex; }

 private:
  std::string m_fileName;
  std::unique_ptr<SQLite::Database> m_database;
  std::recursive_mutex m_transactionMutex;
};

}  // namespace Data
