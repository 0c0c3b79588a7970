// @file Prepared statement of the data layer: never throws; failures are logged.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/db/SqlColumn.h"

namespace SQLite {
class Statement;
}

namespace Data {

class SqlConnection;
class SqlDatabase;

class SqlStatement {
 public:
  // A statement that fails to prepare has no rows and no columns.
  SqlStatement(SqlDatabase& database, const std::string& query);
  virtual ~SqlStatement();

  SqlStatement(const SqlStatement&) = delete;
  SqlStatement& operator=(const SqlStatement&) = delete;

  bool isPrepared() const { return m_statement != nullptr; }
  const std::string& getQuery() const { return m_query; }

  // Parameters are numbered from 1.
  void bind(int index, const std::string& value);
  void bind(int index, int value);
  void bind(int index, int64_t value);
  void bind(int index, double value);
  void bindNull(int index);
  void reset();
  void clearBindings();

  // Steps to the next row; true while a row is ready.
  bool executeStep();
  // Runs a statement that returns no rows; answers the changed-row count.
  int exec();

  int getColumnCount() const;
  // Reads as NULL (with a logged assertion) when no row is ready or the index is out of range.
  SqlColumn getColumn(int index) const;
  bool isColumnNull(int index) const;
  // The column's text into `text` (empty for NULL or a column that cannot be read), reusing the
  // text's storage; the fast path of row reads.
  void readText(int index, std::string& text) const;
  // The origin (table column) name of a result column; its result name when it has no origin.
  std::string getColumnName(int index) const;

  bool hasRow() const { return m_hasRow; }
  bool isDone() const { return m_done; }
  // True once any operation of this statement failed.
  bool hasFailed() const { return m_failed; }

 private:
  bool checkReadable(int index) const;
  void fail(const char* message);
  // Runs one SQLiteCpp call on the prepared statement and logs what it throws.
  template <class Operation>
  void attempt(Operation operation);

  std::string m_query;
  std::shared_ptr<SqlConnection> m_connection;  // keeps the connection alive while prepared
  std::unique_ptr<SQLite::Statement> m_statement;
  bool m_hasRow { false };
  bool m_done { false };
  bool m_failed { false };
};

}  // namespace Data
