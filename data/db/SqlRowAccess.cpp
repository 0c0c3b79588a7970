// @file Row-level reads and writes shared by the master and the device-local database helpers.
#include "data/db/SqlRowAccess.h"

#include <SQLiteCpp/Database.h>

#include <vector>

#include "data/db/SqlConnection.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlHandleLock.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlRow.h"
#include "data/db/SqlRowCursor.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlTransaction.h"
#include "engine/base/CCLog.h"

namespace Data {

namespace {

bool checkColumns(const STRMAP& values) {
  bool allPlain = true;
  for (const auto& entry : values) allPlain = SqlIdentifier::check(entry.first) && allPlain;
  return allPlain;
}

bool isKeyColumn(const STRList& keyColumns, const std::string& column) {
  for (const auto& key : keyColumns) {
    if (key == column) return true;
  }
  return false;
}

// "a"=? AND "b"=? over the given columns.
std::string equalities(const STRList& columns) {
  std::string text;
  for (const auto& column : columns) {
    if (!text.empty()) text += " AND ";
    text += SqlIdentifier::quoted(column) + "=?";
  }
  return text;
}

std::string joined(const STRList& columns, const char* suffix) {
  std::string text;
  for (const auto& column : columns) {
    if (!text.empty()) text += ",";
    text += SqlIdentifier::quoted(column) + suffix;
  }
  return text;
}

bool runWrite(SqlStatement& statement) {
  statement.exec();
  return statement.isPrepared() && !statement.hasFailed();
}

bool rowExists(SqlDatabase& database, const std::string& table, const STRList& keyInMapOrder,
               const STRMAP& values) {
  SqlStatement select(database, "SELECT 1 FROM " + SqlIdentifier::quoted(table) + " WHERE " +
                                    equalities(keyInMapOrder) + " LIMIT 1");
  int index = 1;
  for (const auto& key : keyInMapOrder) select.bind(index++, values.at(key));
  return select.executeStep();
}

bool updateRow(SqlDatabase& database, const std::string& table, const STRList& keyInMapOrder,
               const STRMAP& values) {
  STRList columns;
  for (const auto& entry : values) columns.push_back(entry.first);
  SqlStatement update(database, "UPDATE " + SqlIdentifier::quoted(table) + " SET " +
                                    joined(columns, "=?") + " WHERE " + equalities(keyInMapOrder));
  int index = 1;
  for (const auto& entry : values) update.bind(index++, entry.second);
  for (const auto& key : keyInMapOrder) update.bind(index++, values.at(key));
  return runWrite(update);
}

bool insertRow(SqlDatabase& database, const std::string& table, const STRMAP& values) {
  STRList columns;
  std::string placeholders;
  for (const auto& entry : values) {
    columns.push_back(entry.first);
    placeholders += placeholders.empty() ? "?" : ",?";
  }
  SqlStatement insert(database, "INSERT INTO " + SqlIdentifier::quoted(table) + " (" +
                                    joined(columns, "") + ") VALUES (" + placeholders + ")");
  int index = 1;
  for (const auto& entry : values) insert.bind(index++, entry.second);
  return runWrite(insert);
}

}  // namespace

bool SqlRowAccess::forEachRow(SqlDatabase& database, const std::string& query,
                              const RowVisitor& visitor) {
  SqlStatement statement(database, query);
  if (!statement.isPrepared()) return false;
  STRMAP row;
  std::vector<std::string*> slots;
  const int columnCount = statement.getColumnCount();
  for (int i = 0; i < columnCount; ++i) slots.push_back(&row[statement.getColumnName(i)]);
  while (statement.executeStep()) {
    for (int i = 0; i < columnCount; ++i) statement.readText(i, *slots[static_cast<size_t>(i)]);
    visitor(row);
  }
  return !statement.hasFailed();
}

bool SqlRowAccess::forEachStep(SqlDatabase& database, const std::string& query,
                               const StepVisitor& visitor) {
  sqlite3* handle = database.isOpen() ? database.connection()->database()->getHandle() : nullptr;
  SqlRowCursor cursor(handle, query);
  if (!cursor.isPrepared()) return false;
  if (!cursor.step()) return !cursor.hasFailed();
  // The names are taken once, on the first row; the row object goes before the cursor does.
  const SqlRow row(cursor);
  do {
    const SqlHandleLock lock(handle);
    visitor(row);
  } while (cursor.step());
  return !cursor.hasFailed();
}

bool SqlRowAccess::upsert(SqlDatabase& database, const std::string& table, const STRList& keyColumns,
                          const STRMAP& values) {
  if (!SqlIdentifier::check(table) || !checkColumns(values)) return false;
  if (values.empty()) {
    CCLogAssert("upsert into %s has no columns", table.c_str());
    return false;
  }
  // The key condition follows the map's (name) order; every key column must be given, or the
  // condition would match rows it should not.
  STRList keyInMapOrder;
  for (const auto& entry : values) {
    if (isKeyColumn(keyColumns, entry.first)) keyInMapOrder.push_back(entry.first);
  }
  for (const auto& key : keyColumns) {
    if (values.count(key) == 0) {
      CCLogAssert("upsert into %s lacks its key column %.64s", table.c_str(), key.c_str());
      return false;
    }
  }
  SqlTransaction transaction(database);
  if (!transaction.isActive()) return false;
  const bool exists = !keyInMapOrder.empty() && rowExists(database, table, keyInMapOrder, values);
  const bool written = exists ? updateRow(database, table, keyInMapOrder, values)
                              : insertRow(database, table, values);
  return written && transaction.commit();
}

bool SqlRowAccess::replaceRows(SqlDatabase& database, const std::string& table, const STRList& columns,
                               const STRMAPList& rows, size_t first, size_t last) {
  if (!SqlIdentifier::check(table) || !SqlIdentifier::checkAll(columns)) return false;
  if (columns.empty() || first >= last) return false;
  std::string group = "(";
  for (size_t i = 0; i < columns.size(); ++i) group += i == 0 ? "?" : ",?";
  group += ")";
  std::string sql = "REPLACE INTO " + SqlIdentifier::quoted(table) + " (" + joined(columns, "") + ") VALUES ";
  for (size_t row = first; row < last; ++row) sql += row == first ? group : "," + group;

  SqlTransaction transaction(database);
  if (!transaction.isActive()) return false;
  SqlStatement statement(database, sql);
  int index = 1;
  for (size_t row = first; row < last; ++row) {
    for (const auto& column : columns) {
      auto found = rows[row].find(column);
      statement.bind(index++, found == rows[row].end() ? std::string() : found->second);
    }
  }
  return runWrite(statement) && transaction.commit();
}

bool SqlRowAccess::deleteMatching(SqlDatabase& database, const std::string& table, const STRMAPList& maps) {
  if (!SqlIdentifier::check(table)) return false;
  for (const auto& map : maps) {
    if (!checkColumns(map)) return false;
    if (map.empty()) {
      CCLogAssert("delete from %s has an empty condition", table.c_str());
      return false;
    }
    if (map.size() > kMaxBoundValues) {
      CCLogAssert("delete from %s has too many conditions", table.c_str());
      return false;
    }
  }
  SqlTransaction transaction(database);
  if (!transaction.isActive()) return false;
  size_t next = 0;
  while (next < maps.size()) {
    std::string where;
    size_t values = 0;
    size_t end = next;
    while (end < maps.size() && values + maps[end].size() <= kMaxBoundValues) {
      STRList columns;
      for (const auto& entry : maps[end]) columns.push_back(entry.first);
      where += (where.empty() ? "(" : " OR (") + equalities(columns) + ")";
      values += maps[end].size();
      ++end;
    }
    SqlStatement statement(database, "DELETE FROM " + SqlIdentifier::quoted(table) + " WHERE " + where);
    int index = 1;
    for (size_t i = next; i < end; ++i) {
      for (const auto& entry : maps[i]) statement.bind(index++, entry.second);
    }
    if (!runWrite(statement)) return false;
    next = end;
  }
  return transaction.commit();
}

}  // namespace Data
