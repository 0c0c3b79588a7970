// @file The plain device-local database: every helper opens, uses and closes its own connection.
#pragma once

#include <string>

#include "data/db/DBTypes.h"
#include "data/db/SqlRowAccess.h"

class CCArray;
class CCDictionary;

namespace Data {

// Helpers on `other.db`. Writes answer 1 on success and 0 on failure (a failure is logged and
// commits nothing); reads answer an empty result on failure.
class OtherDB {
 public:
  static STRMAPList getListFromQueryString(const std::string& query);
  // Streams the rows as the statement standing on each (see SqlRowAccess::forEachStep): the
  // typed read of device tables, without a text map per row. False when the query failed.
  static bool forEachStepFromQueryString(const std::string& query, const SqlRowAccess::StepVisitor& visitor);
  static STRMAP getMapFromQueryString(const std::string& query);
  static bool isExitFromQueryString(const std::string& query);
  static int execQueryString(const std::string& sql);

  // Updates the row whose key columns equal the map's values, or inserts it.
  static int setMapFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAP& values);
  // Every map in order; 1 only when every upsert succeeded (also for an empty list).
  static int setListFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAPList& rows);
  // "REPLACE INTO" of many rows, in order, one statement per batch. A batch holds at most 500
  // rows and never more bound values than SQLite allows; 1 only when every batch succeeded.
  // `keyColumns` is not used.
  static int setMapFromSTRMAPList(const std::string& table, const STRList& keyColumns, const STRMAPList& rows);
  // Rows per batch of `setMapFromSTRMAPList` for rows of `columnCount` columns (0: too wide).
  static size_t batchRowsFor(size_t columnCount);

  // Deletes the rows whose named columns all equal the map's values.
  static int deleteRecord(const std::string& table, const STRMAP& values);
  // Deletes the rows that match any one of the maps.
  static int deleteRecordList(const std::string& table, const STRMAPList& maps);
  static int deleteAllRecord(const std::string& table);
  // `condition` is composed by the caller from fixed texts.
  static int deleteRecordWithWhere(const std::string& table, const std::string& condition);
  // Creates the table when it does not exist; `columnDefinitions` is the caller's fixed text.
  static void createTableCheck(const std::string& table, const std::string& columnDefinitions);

  // Reads of any database file. Autoreleased.
  static CCDictionary* getDictionaryFromQueryString(const std::string& path, const std::string& query);
  static CCArray* getArrayFromQueryString(const std::string& path, const std::string& query);
  // Diagnostics: logs the row count of every table of a file.
  static void dumpDB(const std::string& path);
  static void dumpAllDB();

  static constexpr size_t kMaxBatchRows = 500;
};

}  // namespace Data
