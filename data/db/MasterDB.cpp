// @file The encrypted master database: one keyed connection shared by every thread.
#include "data/db/MasterDB.h"

#include <SQLiteCpp/Database.h>

#include "data/db/DBUtil.h"
#include "data/db/DatabaseSettings.h"
#include "data/db/SqlConnection.h"
#include "data/db/SqlDatabase.h"
#include "data/db/SqlIdentifier.h"
#include "data/db/SqlStatement.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/base/LogGuard.h"

namespace Data {

MasterDB* MasterDB::pInstance_ = nullptr;
std::mutex MasterDB::s_instanceMutex;

namespace {

// The passphrase as a SQL text literal; it never reaches a log line.
std::string keyStatement(const std::string& passphrase) {
  std::string literal;
  for (char c : passphrase) literal += c == '\'' ? std::string("''") : std::string(1, c);
  return "PRAGMA key = '" + literal + "'";
}

}  // namespace

MasterDB* MasterDB::sharedDB() {
  std::lock_guard<std::mutex> lock(s_instanceMutex);
  if (!pInstance_) {
    pInstance_ = new MasterDB();
    pInstance_->openMasterdatabse();
  }
  return pInstance_;
}

void MasterDB::destroyInstance() {
  std::lock_guard<std::mutex> lock(s_instanceMutex);
  delete pInstance_;
  pInstance_ = nullptr;
}

MasterDB::~MasterDB() = default;

void MasterDB::openMasterdatabse() {
  if (m_connection) return;
  auto connection = std::make_shared<SqlConnection>(
      DatabaseSettings::masterPath(),
      SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | SQLite::OPEN_FULLMUTEX);
  if (!connection->isOpen()) return;
  try {
    // The key is applied before anything reads the file; a wrong key shows on the first read.
    connection->database()->exec(keyStatement(DatabaseSettings::masterPassphrase()));
  } catch (const std::exception& e) {
    engine::assertFailed(engine::formatLine("%s", e.what()));
  }
  m_connection = connection;
  m_database = std::make_unique<SqlDatabase>(connection);
}

void MasterDB::deleteDBChache() {
  // Database objects still holding the old connection keep it until they go.
  m_database.reset();
  m_connection.reset();
  openMasterdatabse();
}

std::shared_ptr<SqlConnection> MasterDB::sharedConnection() { return m_connection; }

bool MasterDB::forEachRowFromQueryString(const std::string& query, const SqlRowAccess::RowVisitor& visitor) {
  SqlDatabase database(m_connection);
  return SqlRowAccess::forEachRow(database, query, visitor);
}

bool MasterDB::forEachStepFromQueryString(const std::string& query, const SqlRowAccess::StepVisitor& visitor) {
  SqlDatabase database(m_connection);
  return SqlRowAccess::forEachStep(database, query, visitor);
}

STRMAPList MasterDB::getListFromQueryString(const std::string& query) {
  STRMAPList rows;
  forEachRowFromQueryString(query, [&rows](const STRMAP& row) { rows.push_back(row); });
  return rows;
}

STRMAP MasterDB::getMapFromQueryString(const std::string& query) {
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  STRMAP row;
  if (!statement.executeStep()) return row;
  for (int i = 0; i < statement.getColumnCount(); ++i) {
    row[statement.getColumnName(i)] = statement.getColumn(i).getText();
  }
  return row;
}

bool MasterDB::isExitFromQueryString(const std::string& query) {
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  return statement.executeStep();
}

int MasterDB::getIntFromQueryString(const std::string& query) {
  int value = 0;
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  while (statement.executeStep()) value = statement.getColumn(0).getInt();
  return value;
}

double MasterDB::getDoubleFromQueryString(const std::string& query) {
  double value = 0.0;
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  while (statement.executeStep()) value = statement.getColumn(0).getDouble();
  return value;
}

CCString* MasterDB::getStringFromQueryString(const std::string& query) {
  std::string value = "0";
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  while (statement.executeStep()) value = statement.getColumn(0).getText();
  return CCString::create(value);
}

CCArray* MasterDB::getArrayTextFromQueryString(const std::string& query) {
  CCArray* texts = CCArray::create();
  SqlDatabase database(m_connection);
  SqlStatement statement(database, query);
  while (statement.executeStep()) {
    for (int i = 0; i < statement.getColumnCount(); ++i) {
      texts->addObject(CCString::create(statement.getColumn(i).getText()));
    }
  }
  return texts;
}

CCDictionary* MasterDB::getDictionaryFromQueryString(const std::string& query) {
  return getAndAddDictionaryFromQueryString(query, CCDictionary::create());
}

CCDictionary* MasterDB::getAndAddDictionaryFromQueryString(const std::string& query, CCDictionary* dictionary) {
  if (!dictionary) dictionary = CCDictionary::create();
  forEachRowFromQueryString(query, [dictionary](const STRMAP& row) { DBUtil::addRowToDictionary(dictionary, row); });
  return dictionary;
}

CCArray* MasterDB::getArrayFromQueryString(const std::string& query) {
  CCArray* rows = CCArray::create();
  forEachRowFromQueryString(query, [rows](const STRMAP& row) {
    CCDictionary* dictionary = CCDictionary::create();
    DBUtil::addRowToDictionary(dictionary, row);
    rows->addObject(dictionary);
  });
  return rows;
}

CCArray* MasterDB::getArrayFromQueryStringZero(const std::string& query) { return getArrayFromQueryString(query); }

int MasterDB::execQueryString(const std::string& sql) {
  SqlDatabase database(m_connection);
  if (!database.isOpen()) return database.execute(sql) ? 1 : 0;
  // Held like a transaction, so that the write cannot land inside another thread's one.
  std::lock_guard<std::recursive_mutex> lock(m_connection->transactionMutex());
  return database.execute(sql) ? 1 : 0;
}

int MasterDB::setMapFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAP& values) {
  SqlDatabase database(m_connection);
  return SqlRowAccess::upsert(database, table, keyColumns, values) ? 1 : 0;
}

int MasterDB::setListFromSTRMAP(const std::string& table, const STRList& keyColumns, const STRMAPList& rows) {
  int result = 1;
  for (const auto& row : rows) {
    if (setMapFromSTRMAP(table, keyColumns, row) == 0) result = 0;
  }
  return result;
}

void MasterDB::dumpDB() {
  deleteDBChache();
  for (const auto& row : getListFromQueryString("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    auto name = row.find("name");
    if (name == row.end() || !SqlIdentifier::check(name->second)) continue;
    const size_t count = getListFromQueryString("SELECT * FROM " + SqlIdentifier::quoted(name->second)).size();
    CCLog("MasterDB table %s: %zu rows", name->second.c_str(), count);
  }
}

int MasterDB::check(int resultCode) {
  if (resultCode != SQLite::OK) engine::assertFailed(engine::formatLine("%s", "MasterDB::check does not expect results"));
  return resultCode;
}

int MasterDB::exec(const std::string& sql) {
  SqlDatabase database(m_connection);
  return database.exec(sql);
}

}  // namespace Data
