// @file The plain device-local database: every helper opens, uses and closes its own connection.
#include "data/db/OtherDB.h"

#include <SQLiteCpp/Database.h>

#include "data/db/DBUtil.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlRowAccess.h"
#include "data/db/SqlStatement.h"
#include "data/db/SqlTransaction.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

namespace Data {

namespace {

const int kOpenFlags = SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE;

// Runs one helper on a connection of its own; a standard exception is logged and answered
// with the helper's failure value.
template <class Result, class Work>
Result withConnection(const std::string& path, Result failure, Work work) {
  try {
    SqlDatabase database(path, kOpenFlags);
    return work(database);
  } catch (const std::exception& e) {
    engine::assertFailed(engine::formatLine("exception: %s\n", e.what()));
    return failure;
  }
}

template <class Result, class Work>
Result withOther(Result failure, Work work) {
  return withConnection(DatabaseSettings::otherPath(), failure, work);
}

int asResult(bool succeeded) { return succeeded ? 1 : 0; }

int runDelete(const std::string& table, const std::string& sqlAfterTable) {
  if (!SqlIdentifier::check(table)) return 0;
  return withOther(0, [&](SqlDatabase& database) {
    return asResult(database.execute("DELETE FROM " + SqlIdentifier::quoted(table) + sqlAfterTable));
  });
}

CCDictionary* dictionaryOf(const STRMAP& row) {
  CCDictionary* dictionary = CCDictionary::create();
  DBUtil::addRowToDictionary(dictionary, row);
  return dictionary;
}

}  // namespace

STRMAPList OtherDB::getListFromQueryString(const std::string& query) {
  return withOther(STRMAPList(), [&](SqlDatabase& database) {
    STRMAPList rows;
    SqlRowAccess::forEachRow(database, query, [&rows](const STRMAP& row) { rows.push_back(row); });
    return rows;
  });
}

bool OtherDB::forEachStepFromQueryString(const std::string& query, const SqlRowAccess::StepVisitor& visitor) {
  return withOther(false, [&](SqlDatabase& database) { return SqlRowAccess::forEachStep(database, query, visitor); });
}

STRMAP OtherDB::getMapFromQueryString(const std::string& query) {
  return withOther(STRMAP(), [&](SqlDatabase& database) {
    STRMAP first;
    bool taken = false;
    SqlRowAccess::forEachRow(database, query, [&](const STRMAP& row) {
      if (!taken) first = row;
      taken = true;
    });
    return first;
  });
}

bool OtherDB::isExitFromQueryString(const std::string& query) {
  return withOther(false, [&](SqlDatabase& database) {
    SqlStatement statement(database, query);
    return statement.executeStep();
  });
}

int OtherDB::execQueryString(const std::string& sql) {
  return withOther(0, [&](SqlDatabase& database) { return asResult(database.execute(sql)); });
}

int OtherDB::setMapFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAP& values) {
  return withOther(0, [&](SqlDatabase& database) {
    return asResult(SqlRowAccess::upsert(database, table, keyColumns, values));
  });
}

int OtherDB::setListFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAPList& rows) {
  int result = 1;
  for (const auto& row : rows) {
    if (setMapFromSTRMAP(table, keyColumns, row) == 0) result = 0;
  }
  return result;
}

size_t OtherDB::batchRowsFor(size_t columnCount) {
  if (columnCount == 0) return 0;
  const size_t byValues = SqlRowAccess::kMaxBoundValues / columnCount;
  return byValues < kMaxBatchRows ? byValues : kMaxBatchRows;
}

int OtherDB::setMapFromSTRMAPList(const std::string& table, const STRList& /*keyColumns*/,
                                  const STRMAPList& rows) {
  if (rows.empty()) return 1;
  STRList columns;
  for (const auto& entry : rows.front()) columns.push_back(entry.first);
  // 500 rows of several columns would pass SQLite's limit of bound values: the batch is
  // narrowed so that every statement stays within it.
  const size_t batchRows = batchRowsFor(columns.size());
  if (batchRows == 0) {
    engine::assertFailed(engine::formatLine("setMapFromSTRMAPList: rows of %zu columns are too wide", columns.size()));
    return 0;
  }
  // Every batch is written; the result fails when any batch failed, not only the last.
  int result = 1;
  for (size_t first = 0; first < rows.size(); first += batchRows) {
    const size_t last = first + batchRows < rows.size() ? first + batchRows : rows.size();
    const int written = withOther(0, [&](SqlDatabase& database) {
      return asResult(SqlRowAccess::replaceRows(database, table, columns, rows, first, last));
    });
    if (written == 0) result = 0;
  }
  if (result == 0) engine::assertFailed(engine::formatLine("%s", "setMapFromSTRMAPList"));
  return result;
}

int OtherDB::deleteRecord(const std::string& table, const STRMAP& values) {
  return deleteRecordList(table, STRMAPList { values });
}

int OtherDB::deleteRecordList(const std::string& table, const STRMAPList& maps) {
  if (maps.empty()) return 1;
  return withOther(0, [&](SqlDatabase& database) {
    return asResult(SqlRowAccess::deleteMatching(database, table, maps));
  });
}

int OtherDB::deleteAllRecord(const std::string& table) { return runDelete(table, ""); }

int OtherDB::deleteRecordWithWhere(const std::string& table, const std::string& condition) {
  return runDelete(table, " WHERE " + condition);
}

void OtherDB::createTableCheck(const std::string& table, const std::string& columnDefinitions) {
  if (!SqlIdentifier::check(table)) return;
  withOther(0, [&](SqlDatabase& database) {
    if (database.tableExists(table)) return 1;
    SqlTransaction transaction(database);
    if (!transaction.isActive()) return 0;
    if (!database.execute("CREATE TABLE " + SqlIdentifier::quoted(table) + " (" + columnDefinitions + ")")) return 0;
    return asResult(transaction.commit());
  });
}

CCDictionary* OtherDB::getDictionaryFromQueryString(const std::string& path, const std::string& query) {
  CCDictionary* dictionary = CCDictionary::create();
  withConnection(path, 0, [&](SqlDatabase& database) {
    SqlRowAccess::forEachRow(database, query, [dictionary](const STRMAP& row) { DBUtil::addRowToDictionary(dictionary, row); });
    return 1;
  });
  return dictionary;
}

CCArray* OtherDB::getArrayFromQueryString(const std::string& path, const std::string& query) {
  CCArray* rows = CCArray::create();
  withConnection(path, 0, [&](SqlDatabase& database) {
    SqlRowAccess::forEachRow(database, query, [rows](const STRMAP& row) { rows->addObject(dictionaryOf(row)); });
    return 1;
  });
  return rows;
}

void OtherDB::dumpDB(const std::string& path) {
  withConnection(path, 0, [&](SqlDatabase& database) {
    STRList tables;
    SqlRowAccess::forEachRow(database, "SELECT name FROM sqlite_master WHERE type = 'table'",
                             [&tables](const STRMAP& row) { tables.push_back(row.at("name")); });
    for (const auto& table : tables) {
      if (!SqlIdentifier::check(table)) continue;
      size_t count = 0;
      SqlRowAccess::forEachRow(database, "SELECT * FROM " + SqlIdentifier::quoted(table),
                               [&count](const STRMAP&) { ++count; });
      CCLog("%s table %s: %zu rows", path.c_str(), table.c_str(), count);
    }
    return 1;
  });
}

void OtherDB::dumpAllDB() { dumpDB(DatabaseSettings::otherPath()); }

}  // namespace Data
