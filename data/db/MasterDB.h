// @file The encrypted master database: one keyed connection shared by every thread.
#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "data/db/DBTypes.h"
#include "data/db/SqlRowAccess.h"

class CCArray;
class CCDictionary;
class CCString;

namespace Data {

class SqlConnection;
class SqlDatabase;

// `MasterDB.db` holds the master tables and the cached user tables. It is opened once, in
// SQLite's serialized threading mode, keyed with the passphrase of `DatabaseSettings`, and that
// one connection serves the GL thread and the download workers alike. Every `SqlDatabase` made
// on a path containing "MasterDB.db" runs on it.
class MasterDB {
 public:
  // The instance, created (and the file opened) on first use.
  static MasterDB* sharedDB();
  // Closes the connection and forgets the instance; for tests and shutdown.
  static void destroyInstance();
  virtual ~MasterDB();

  // Opens and keys the file unless a connection is already open.
  void openMasterdatabse();
  // Closes the connection and opens it again.
  void deleteDBChache();
  // The data-layer database object on the shared connection (null when the open failed).
  SqlDatabase* getMasterDB() { return m_database.get(); }
  // The shared connection (null when the open failed).
  std::shared_ptr<SqlConnection> sharedConnection();

  // Reads: one map (column name -> text) per result row.
  STRMAPList getListFromQueryString(const std::string& query);
  // Streams the rows to `visitor` without collecting them (see SqlRowAccess::forEachRow).
  bool forEachRowFromQueryString(const std::string& query, const SqlRowAccess::RowVisitor& visitor);
  // Streams the rows as the statement standing on each (see SqlRowAccess::forEachStep).
  bool forEachStepFromQueryString(const std::string& query, const SqlRowAccess::StepVisitor& visitor);
  // The first row; empty when there is none.
  STRMAP getMapFromQueryString(const std::string& query);
  bool isExitFromQueryString(const std::string& query);
  // First column of the last row; 0 when there is none.
  int getIntFromQueryString(const std::string& query);
  double getDoubleFromQueryString(const std::string& query);
  // First column of the last row; "0" when there is none. Autoreleased.
  CCString* getStringFromQueryString(const std::string& query);
  // Every column of every row, row by row, as texts. Autoreleased.
  CCArray* getArrayTextFromQueryString(const std::string& query);
  // Column name -> text over every row, later rows overwriting. Autoreleased.
  CCDictionary* getDictionaryFromQueryString(const std::string& query);
  CCDictionary* getAndAddDictionaryFromQueryString(const std::string& query, CCDictionary* dictionary);
  // One dictionary (column name -> text) per row. Autoreleased.
  CCArray* getArrayFromQueryString(const std::string& query);
  CCArray* getArrayFromQueryStringZero(const std::string& query);

  // Writes answer 1 on success and 0 on failure; a failed write commits nothing.
  int execQueryString(const std::string& sql);
  int setMapFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAP& values);
  // Every map in order; 1 only when every upsert succeeded (also for an empty list).
  int setListFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAPList& rows);

  // Diagnostics: reopens the connection and reads every table.
  void dumpDB();
  // Logs a result code other than SQLite's OK; answers it.
  int check(int resultCode);
  // Runs statements on the shared connection; answers the changed-row count.
  int exec(const std::string& sql);
  void dumpList(const STRMAPList&) {}
  void dumpDict(const STRMAP&) {}

 protected:
  MasterDB() = default;

 private:
  static MasterDB* pInstance_;
  static std::mutex s_instanceMutex;

  std::shared_ptr<SqlConnection> m_connection;
  std::unique_ptr<SqlDatabase> m_database;
};

}  // namespace Data
