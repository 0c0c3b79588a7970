// @file Downloaded master rows into the master database: parsing, batching and binding.
#include "Classes/network/MasterTableInsert.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <SQLiteCpp/Transaction.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "data/db/DBUtil.h"
#include "data/db/MasterDB.h"
#include "data/db/OtherDB.h"
#include "data/db/SqlConnection.h"
#include "data/db/SqlIdentifier.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"

namespace Data {

namespace {

using Columns = std::vector<std::string>;

// "INSERT INTO `t` (`a`,`b`) VALUES (?,?),(?,?)" for `rows` tuples.
std::string insertText(const std::string& table, const Columns& columns, size_t rows) {
  std::string names;
  std::string tuple = "(";
  for (size_t index = 0; index < columns.size(); ++index) {
    if (index > 0) {
      names += ",";
      tuple += ",";
    }
    // Identifiers cannot be bound as parameters, so they go into the text quoted; the cell values
    // stay out of it as placeholders.
    names += SqlIdentifier::quoted(columns[index]);
    tuple += "?";
  }
  tuple += ")";
  std::string text = "INSERT INTO " + SqlIdentifier::quoted(table) + " (" + names + ") VALUES ";
  // The extra 1 per row is for the comma: with two columns the tuple "(?,?)" has 5 characters, so
  // three rows reserve 18 and use 17.
  text.reserve(text.size() + rows * (tuple.size() + 1));
  for (size_t row = 0; row < rows; ++row) {
    if (row > 0) text += ",";
    text += tuple;
  }
  return text;
}

// Binds one cell by its JSON kind; null, missing and containers become the empty text.
void bindCell(SQLite::Statement& statement, int index, const rapidjson::Value* value) {
  if (!value || value->IsNull()) {
    // Binding without a copy works here because a string literal lives as long as the program.
    statement.bindNoCopy(index, "");
  } else if (value->IsString()) {
    // The document outlives the statement's run, so the text is bound without a copy.
    statement.bindNoCopy(index, value->GetString());
  } else if (value->IsBool()) {
    statement.bind(index, value->GetBool() ? 1 : 0);
  } else if (value->IsInt64()) {
    // Tested before IsNumber(), which is true for integers too: as a double, 9007199254740993
    // would be stored as 9007199254740992.
    statement.bind(index, static_cast<int64_t>(value->GetInt64()));
  } else if (value->IsNumber()) {
    statement.bind(index, value->GetDouble());
  } else {
    CCLogAssert("type = %u", static_cast<unsigned>(value->GetType()));
    statement.bindNoCopy(index, "");
  }
}

// Binds one row's cells in column order from `index` on; a row that is no object binds empty texts.
void bindRow(SQLite::Statement& statement, int& index, const rapidjson::Value& cells,
             const std::vector<rapidjson::Value>& names) {
  // `index` is shared across the rows of a batch: with three columns the first row binds
  // parameters 1 to 3 and the second 4 to 6. A missing cell still takes its number, so later cells
  // stay aligned.
  for (const rapidjson::Value& name : names) {
    const rapidjson::Value* value = nullptr;
    if (cells.IsObject()) {
      auto cell = cells.FindMember(name);
      if (cell != cells.MemberEnd()) value = &cell->value;
    }
    bindCell(statement, index++, value);
  }
}

// Runs `write` in one transaction on the shared connection; false (rolled back) on any failure.
bool inTransaction(const char* what, const std::string& table, const std::function<void(SQLite::Database&)>& write) {
  // The local shared pointer keeps the connection alive until the transaction has ended.
  std::shared_ptr<SqlConnection> connection = MasterDB::sharedDB()->sharedConnection();
  if (!connection || !connection->isOpen()) {
    CCLogError("%s %s: the master database is not open", what, table.c_str());
    return false;
  }
  // Taken before the transaction begins and released after it is committed or rolled back, so
  // other users of this mutex cannot slip statements into it.
  std::lock_guard<std::recursive_mutex> lock(connection->transactionMutex());
  try {
    // An exception from `write` or the commit leaves this scope without a commit, and the
    // destructor then rolls back, which brings back rows that deleteAll() removed.
    SQLite::Transaction transaction(*connection->database());
    write(*connection->database());
    transaction.commit();
    return true;
  } catch (const std::exception& error) {
    CCLogError("%s %s: %s", what, table.c_str(), error.what());
    return false;
  }
}

// The table's columns in schema order; empty (logged) for a name that is no existing table.
Columns columnsOf(const std::string& table) {
  // The name is checked before it reaches the schema query; callers take the empty list as a
  // refusal and leave the database untouched.
  if (!SqlIdentifier::check(table)) return {};
  Columns columns = DBUtil::describeTable(table);
  if (columns.empty()) CCLogError("master table %s does not exist", table.c_str());
  return columns;
}

// Runs inside the caller's transaction, so the old rows are gone for good only once the new ones
// are committed with it.
void deleteAll(SQLite::Database& database, const std::string& table) {
  database.exec("DELETE FROM " + SqlIdentifier::quoted(table));
}

}  // namespace

size_t MasterTableInsert::batchRows(size_t columns) { return OtherDB::batchRowsFor(columns); }

// Everything that can be checked without the database comes first, so a malformed reply returns
// false before any row is deleted. The result is true only after the commit.
bool MasterTableInsert::insertReply(const std::string& body, const std::string& table) {
  rapidjson::Document document;
  document.Parse(body.c_str(), body.size());
  // FindMember() may be called only on an object, hence the kind check here and again on
  // masterDataMap.
  if (document.HasParseError() || !document.IsObject()) {
    CCLogError("master table %s: the reply is not a JSON object", table.c_str());
    return false;
  }
  auto map = document.FindMember("masterDataMap");
  if (map == document.MemberEnd() || !map->value.IsObject()) {
    CCLogError("master table %s: the reply has no masterDataMap", table.c_str());
    return false;
  }
  // Only the requested table is taken from the map; other entries are ignored. An empty array is
  // accepted: the loop below does not run and the table ends up empty.
  auto member = map->value.FindMember(table.c_str());
  if (member == map->value.MemberEnd() || !member->value.IsArray()) {
    // Not an array would empty the table: counted as a parse failure instead.
    CCLogAssert("masterDataList is not array");
    return false;
  }
  const rapidjson::Value& rows = member->value;
  const Columns columns = columnsOf(table);
  const size_t perStatement = batchRows(columns.size());
  // A step of zero would keep `first` from advancing in the loop below.
  if (perStatement == 0) return false;
  std::vector<rapidjson::Value> names;
  names.reserve(columns.size());
  // The names refer to the text inside `columns` without copying it, so `columns` must stay
  // unchanged while they are in use. Building them once spares doing it for each row.
  for (const std::string& column : columns) names.emplace_back(rapidjson::StringRef(column.c_str(), column.size()));
  return inTransaction("insert into", table, [&](SQLite::Database& database) {
    deleteAll(database, table);
    // Every full batch reuses one prepared statement; the remainder gets its own.
    std::unique_ptr<SQLite::Statement> full;
    std::unique_ptr<SQLite::Statement> remainder;
    for (rapidjson::SizeType first = 0; first < rows.Size(); first += perStatement) {
      // With 4 rows per statement and 10 rows, the batches start at 0, 4 and 8 and hold 4, 4 and 2
      // rows: the first two share `full`, the last uses `remainder`.
      const size_t count = std::min<size_t>(perStatement, rows.Size() - first);
      std::unique_ptr<SQLite::Statement>& slot = count == perStatement ? full : remainder;
      if (!slot) slot = std::make_unique<SQLite::Statement>(database, insertText(table, columns, count));
      // SQLite numbers its parameters from 1, and each batch starts over.
      int index = 1;
      for (size_t row = first; row < first + count; ++row) {
        bindRow(*slot, index, rows[static_cast<rapidjson::SizeType>(row)], names);
      }
      slot->exec();
      // A statement must be reset before it can be bound and run again. The reset keeps the old
      // bindings, but bindRow() overwrites all of them in the next batch.
      slot->reset();
    }
  });
}

// Works from engine objects instead of JSON: one single-row statement is run per row, and the
// cells are bound as text, whatever their kind. Null or empty `rows` just empties the table.
bool MasterTableInsert::replaceRows(const std::string& table, CCArray* rows) {
  const Columns columns = columnsOf(table);
  if (columns.empty()) return false;
  return inTransaction("save into", table, [&](SQLite::Database& database) {
    deleteAll(database, table);
    SQLite::Statement statement(database, insertText(table, columns, 1));
    for (unsigned int row = 0; rows && row < rows->count(); ++row) {
      // A row that is no dictionary is still inserted, with each column getting the text that the
      // conversion gives for null.
      auto* cells = dynamic_cast<CCDictionary*>(rows->objectAtIndex(row));
      for (size_t column = 0; column < columns.size(); ++column) {
        const CCObject* value = cells ? cells->objectForKey(columns[column]) : nullptr;
        const std::string text = DBUtil::ccObjectToCcStringForAsync(value, columns[column].c_str());
        // This overload copies the text, which is needed because `text` is gone before the
        // statement runs.
        statement.bind(static_cast<int>(column + 1), text);
      }
      statement.exec();
      statement.reset();
    }
  });
}

bool MasterTableInsert::clearTable(const std::string& table) {
  // The columns serve here only as proof that the table exists.
  if (columnsOf(table).empty()) return false;
  return inTransaction("clear", table, [&](SQLite::Database& database) { deleteAll(database, table); });
}

}  // namespace Data
