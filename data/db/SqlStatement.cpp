// @file Prepared statement of the data layer: never throws; failures are logged.
#include "data/db/SqlStatement.h"

#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Exception.h>
#include <SQLiteCpp/Statement.h>

#include "data/db/SqlConnection.h"
#include "data/db/SqlDatabase.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Data {

// Wraps one SQLiteCpp statement and turns what preparing and binding throw into a logged failure
// and a flag. Parameters are bound first, then executeStep() or exec() runs the statement, and a
// finished one needs reset() before it can run again. m_hasRow and m_done mirror where the last
// step left the statement, and the column readers depend on m_hasRow. The failure flag is never
// lowered, not even by reset().
SqlStatement::SqlStatement(SqlDatabase& database, const std::string& query) : m_query(query) {
  if (!database.isOpen()) {
    fail("database is not open");
    return;
  }
  try {
    m_statement = std::make_unique<SQLite::Statement>(*database.connection()->database(), query);
    m_connection = database.sharedConnection();
  } catch (const std::exception& e) {
    fail(e.what());
    // Keeps the rule that a held statement comes with its connection, which executeStep() and
    // exec() use without a check of their own.
    m_statement.reset();
  }
}

SqlStatement::~SqlStatement() {
  // The prepared statement must be finalized before its connection can go.
  m_statement.reset();
}

void SqlStatement::fail(const char* message) {
  m_failed = true;
  engine::assertFailed(engine::formatLine("%s", message));
}

template <class Operation>
void SqlStatement::attempt(Operation operation) {
  if (!m_statement) return;
  try {
    operation(*m_statement);
  } catch (const std::exception& e) {
    fail(e.what());
  }
}

void SqlStatement::bind(int index, const std::string& value) {
  attempt([&](SQLite::Statement& statement) { statement.bind(index, value); });
}

void SqlStatement::bind(int index, int value) {
  attempt([&](SQLite::Statement& statement) { statement.bind(index, static_cast<int32_t>(value)); });
}

void SqlStatement::bind(int index, int64_t value) {
  attempt([&](SQLite::Statement& statement) { statement.bind(index, value); });
}

void SqlStatement::bind(int index, double value) {
  attempt([&](SQLite::Statement& statement) { statement.bind(index, value); });
}

void SqlStatement::bindNull(int index) {
  attempt([&](SQLite::Statement& statement) { statement.bind(index); });
}

void SqlStatement::reset() {
  m_hasRow = false;
  m_done = false;
  attempt([](SQLite::Statement& statement) { statement.reset(); });
}

// SQLite keeps bound values across a reset, so a rerun that binds fewer parameters would still use
// the old ones without this call.
void SqlStatement::clearBindings() {
  attempt([](SQLite::Statement& statement) { statement.clearBindings(); });
}

bool SqlStatement::executeStep() {
  if (!m_statement) return false;
  if (m_done) {
    fail("Statement need to be reseted");
    return m_hasRow;
  }
  m_statement->tryExecuteStep();
  m_hasRow = m_statement->hasRow();
  m_done = m_statement->isDone();
  // tryExecuteStep() returns an error code instead of throwing, so neither a row nor the end means
  // that the step failed, for instance on a violated constraint.
  if (!m_hasRow && !m_done) fail(m_connection->database()->getErrorMsg());
  return m_hasRow;
}

int SqlStatement::exec() {
  if (!m_statement) return 0;
  if (m_done) {
    fail("Statement need to be reseted");
    return m_connection->database()->getChanges();
  }
  executeStep();
  if (m_hasRow) fail("exec() does not expect results");
  // The count belongs to the connection and comes from its latest completed INSERT, UPDATE or
  // DELETE; a CREATE TABLE leaves the earlier number standing.
  return m_connection->database()->getChanges();
}

int SqlStatement::getColumnCount() const { return m_statement ? m_statement->getColumnCount() : 0; }

// Guards the column readers, since SQLite's result is undefined without a current row or with an
// index out of range. With three columns, indexes 0 to 2 pass.
bool SqlStatement::checkReadable(int index) const {
  if (!m_hasRow) return engine::assertFailedReturn(false, engine::formatLine("%s", "No row to get a column from"));
  if (index < 0 || index >= getColumnCount()) {
    engine::assertFailed(engine::formatLine("%s", "Column index out of range"));
    return false;
  }
  return true;
}

SqlColumn SqlStatement::getColumn(int index) const {
  if (!checkReadable(index)) return SqlColumn();
  return SqlColumn(m_statement->getColumn(index));
}

bool SqlStatement::isColumnNull(int index) const {
  if (!checkReadable(index)) return true;
  return m_statement->isColumnNull(index);
}

void SqlStatement::readText(int index, std::string& text) const {
  if (!checkReadable(index)) {
    text.clear();
    return;
  }
  const SQLite::Column column = m_statement->getColumn(index);
  const char* value = column.getText();
  // The length is asked for after getText(), which may first turn a number into text: 1.5 becomes
  // three bytes. Assigning by length also keeps zero bytes inside the text.
  text.assign(value, static_cast<size_t>(column.getBytes()));
}

std::string SqlStatement::getColumnName(int index) const {
  if (!m_statement || index < 0 || index >= getColumnCount()) return std::string();
  const char* origin = m_statement->getColumnOriginName(index);
  if (origin) return origin;
  const char* name = m_statement->getColumnName(index);
  return name ? name : std::string();
}

}  // namespace Data
