// @file The master download: game start, the user records, the tables (pipelined or one by one) and the end.
#include "Classes/network/DownloadMaster.h"

#include <cstdlib>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ReplyReader.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DownloadMasterDelegate.h"
#include "Classes/network/MasterTableInsert.h"
#include "data/local/OResouceData.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/CCUserDefault.h"

namespace Data {

namespace {

// One insert at a time in the whole process, in the order the workers get it.
std::mutex s_insertMutex;
// Set once the process is exiting: inserts that have not started store nothing.
std::atomic<bool> s_processExiting { false };

// Registered with the first insert, so after the crypto and database libraries' own exit
// handlers, and therefore run before them: an insert still writing when the process exits
// would otherwise commit through state those handlers have already freed.
void registerExitWait() {
  static const bool registered = std::atexit([] { DownloadMaster::waitForInsertsAtExit(); }) == 0;
  (void)registered;
}

constexpr const char* kLegacyMethodKey = "legacyMasterDownloadMethod";
constexpr const char* kRestartMessage = "パース中問題が起きたため再度APIリクエストします。";
constexpr const char* kTitleMessage = "ゲームデータの更新に失敗しました。タイトル画面へ戻ります";

// An array is taken as it is; any other value becomes a one-element array.
CCArray* rowsOf(CCObject* value) {
  if (auto* rows = dynamic_cast<CCArray*>(value)) return rows;
  return value ? CCArray::createWithObject(value) : CCArray::create();
}

// Key names in insertion order, read without making engine objects (the save worker calls it).
std::vector<std::string> keysOf(CCDictionary* dictionary) {
  std::vector<std::string> keys;
  for (unsigned int index = 0; CCDictElement* element = dictionary->elementAt(index); ++index) {
    keys.emplace_back(element->getStrKey());
  }
  return keys;
}

// Every entry of `source` stored under its key in `target` as an array of rows; answers the count.
int storeTables(CCDictionary* source, CCDictionary* target) {
  if (!source) return 0;
  int count = 0;
  for (const std::string& key : keysOf(source)) {
    target->setObject(rowsOf(source->objectForKey(key)), key);
    ++count;
  }
  return count;
}

}  // namespace

DownloadMaster::DownloadMaster() {
  m_masterTables = CCDictionary::create();
  m_masterTables->retain();
  m_userTables = CCDictionary::create();
  m_userTables->retain();
}

DownloadMaster::~DownloadMaster() {
  m_cancelled = true;
  joinInserts();
  m_work.clearCallbacks();
  CC_SAFE_RELEASE(m_legacyNameList);
  CC_SAFE_RELEASE(m_masterTables);
  CC_SAFE_RELEASE(m_userTables);
}

void DownloadMaster::joinInserts() {
  std::vector<std::thread> threads;
  {
    std::lock_guard<std::mutex> lock(m_threadsMutex);
    threads.swap(m_inserts);
  }
  for (std::thread& thread : threads) {
    if (thread.joinable()) thread.join();
  }
}

void DownloadMaster::startDownload() {
  m_progressTotal = 0;
  m_progressDone = 0;
  m_work.setGameStartCallback([this](CCDictionary* reply) { GameStartCallback(reply); });
  m_work.ApiRequestGameStart2();
}

int DownloadMaster::getDoneTask() const {
  if (m_masterDataDownloadRetry) return m_taskCount;
  return m_doneTaskCountApi + m_doneTaskCountDb;
}

void DownloadMaster::saveOneTable(const std::string& tableName, int rowCount) {
  ++m_progressDone;
  if (m_delegate) m_delegate->progressMasterUpdate(m_progressDone, m_progressTotal, tableName.c_str(), rowCount);
}

// ---- game start ----

void DownloadMaster::GameStartCallback(CCDictionary* reply) {
  const Work::ReplyReader in(reply);
  bool legacy = false;
  if (in.has("newMasterDownloadDisableFlg")) in.read("newMasterDownloadDisableFlg", legacy);
  CCUserDefault::sharedUserDefault()->setBoolForKey(kLegacyMethodKey, legacy);
  m_legacy = legacy;
  auto* names = dynamic_cast<CCArray*>(reply->objectForKey("masterNameSet"));
  if (legacy) {
    CCArray* list = names ? CCArray::createWithArray(names) : CCArray::create();
    list->retain();
    CC_SAFE_RELEASE(m_legacyNameList);
    m_legacyNameList = list;
    m_progressTotal += 2 * static_cast<int>(list->count());
  } else {
    joinInserts();
    m_masterDataDownloadRetry = false;
    m_dbInsertErrorFlg = false;
    m_doneTaskCountApi = 0;
    m_doneTaskCountDb = 0;
    m_taskCount = 0;
    m_tableNames.clear();
    for (unsigned int index = 0; names && index < names->count(); ++index) {
      auto* name = dynamic_cast<CCString*>(names->objectAtIndex(index));
      if (name) m_tableNames.emplace_back(name->getCString());
    }
    m_nextTableIndex = 0;
  }
  m_userTables->removeAllObjects();
  m_progressTotal += storeTables(dynamic_cast<CCDictionary*>(reply->objectForKey("user")), m_userTables);
  startSaveUserData();
}

// ---- saving the user records and the legacy tables ----

void DownloadMaster::startSaveUserData() {
  m_userSaveStarted = true;
  // The main thread waits for the save worker, so the dictionaries are never shared.
  std::thread worker([this] { saveTables(); });
  worker.join();
  endAsyncSave();
}

void DownloadMaster::saveTables() {
  for (CCDictionary* tables : { m_masterTables, m_userTables }) {
    const bool user = tables == m_userTables;
    for (const std::string& table : keysOf(tables)) {
      CCObject* value = tables->objectForKey(table);
      auto* rows = dynamic_cast<CCArray*>(value);
      int rowCount = 0;
      if (rows && rows->count() == 1 && user && dynamic_cast<CCDictionary*>(rows->objectAtIndex(0))) {
        MasterTableInsert::replaceRows(table, rows);
      } else if (rows && rows->count() > 0) {
        MasterTableInsert::replaceRows(table, rows);
        rowCount = static_cast<int>(rows->count());
      } else {
        MasterTableInsert::clearTable(table);
      }
      saveOneTable(table, rowCount);
    }
  }
  m_masterTables->removeAllObjects();
  m_userTables->removeAllObjects();
}

void DownloadMaster::endAsyncSave() {
  if (!m_legacy && m_nextTableIndex < m_tableNames.size()) {
    m_taskCount = 2 * static_cast<int>(m_tableNames.size());
    requestNextTable();
    return;
  }
  const bool namesLeft = m_legacyNameList && m_legacyNameList->count() > 0;
  if (!namesLeft && m_userTables->count() == 0) {
    const bool skipVersion = CommonDataWork::getMConfigValueInt("MASTER_VERUP_FLAG") == 1 && !m_legacyRequested;
    if (!skipVersion) storeMasterVersion();
    if (m_delegate) m_delegate->finishMasterUpdate();
    return;
  }
  startRequestMasterData();
}

void DownloadMaster::startRequestMasterData() {
  if (!m_legacyNameList || m_legacyNameList->count() == 0) {
    startSaveUserData();
    return;
  }
  auto* name = dynamic_cast<CCString*>(m_legacyNameList->objectAtIndex(0));
  const std::string table = name ? name->getCString() : "";
  m_legacyNameList->removeObjectAtIndex(0);
  m_legacyRequested = true;
  m_work.setGameStartCallback([this](CCDictionary* reply) { MasterDataCallback(reply); });
  m_work.ApiRequestMasterData(table);
}

void DownloadMaster::MasterDataCallback(CCDictionary* reply) {
  m_masterTables->removeAllObjects();
  auto* map = dynamic_cast<CCDictionary*>(reply->objectForKey("masterDataMap"));
  if (map) {
    for (const std::string& key : keysOf(map)) {
      CCArray* rows = rowsOf(map->objectForKey(key));
      m_masterTables->setObject(rows, key);
      saveOneTable(key, static_cast<int>(rows->count()));
    }
  }
  startSaveUserData();
}

// ---- the current method: one insert worker per table ----

void DownloadMaster::requestNextTable() {
  const std::string& table = m_tableNames[m_nextTableIndex++];
  m_work.setGameStartCallbackZv([this](const std::string& body) { masterDataCallbackZv(body); });
  m_work.ApiRequestMasterData(table);
}

void DownloadMaster::masterDataCallbackZv(const std::string& body) {
  if (m_dbInsertErrorFlg) {
    if (m_doneTaskCountApi == m_doneTaskCountDb) restartFromGameStart();
    return;
  }
  ++m_doneTaskCountApi;
  const std::string table = m_tableNames[m_nextTableIndex - 1];
  if (m_nextTableIndex < m_tableNames.size()) requestNextTable();
  createDbInsertThread(body, table);
}

void DownloadMaster::waitForInsertsAtExit() {
  s_processExiting = true;
  std::lock_guard<std::mutex> running(s_insertMutex);
}

void DownloadMaster::createDbInsertThread(const std::string& body, const std::string& tableName) {
  registerExitWait();
  std::lock_guard<std::mutex> lock(m_threadsMutex);
  engine::BackgroundWork::begin();  // until the table is stored
  m_inserts.emplace_back([this, body, tableName] {
    dbInsertFunction(body, tableName);
    engine::BackgroundWork::end();
  });
}

void DownloadMaster::dbInsertFunction(const std::string& body, const std::string& tableName) {
  std::lock_guard<std::mutex> lock(s_insertMutex);
  if (m_dbInsertErrorFlg || m_cancelled || s_processExiting) {
    if (++m_doneTaskCountDb == m_doneTaskCountApi) m_masterDataDownloadRetry = true;
    return;
  }
  if (MasterTableInsert::insertReply(body, tableName)) {
    ++m_doneTaskCountDb;
    return;
  }
  // A failed table is never reported as done: once every reply so far is accounted for, the
  // download starts over instead of storing the version over it.
  m_dbInsertErrorFlg = true;
  if (++m_doneTaskCountDb == m_doneTaskCountApi) m_masterDataDownloadRetry = true;
}

void DownloadMaster::masterDownloadCompleted() {
  joinInserts();
  if (m_masterDataDownloadRetry || m_dbInsertErrorFlg) {
    restartFromGameStart();
    return;
  }
  m_doneTaskCountApi = 0;
  m_doneTaskCountDb = 0;
  m_taskCount = 0;
  m_tableNames.clear();
  m_nextTableIndex = 0;
  storeMasterVersion();
  if (m_delegate) m_delegate->finishMasterUpdate();
}

void DownloadMaster::restartFromGameStart() {
  CCLogAssert("%s", kRestartMessage);
  m_masterDataDownloadRetry = false;
  if (++m_restarts > kMaxRestarts) {
    // The server keeps sending a table that cannot be stored: the player goes to the title,
    // with the old tables and the old version kept.
    m_taskCount = 0;
    m_doneTaskCountApi = 0;
    m_doneTaskCountDb = 0;
    m_work.clearCallbacks();
    Network::ClientPlatform::get().changeSceneForApiRetryError(kTitleMessage, SceneConst::kSceneIdTitle,
                                                             m_work.getLastApiType());
    return;
  }
  m_work.setGameStartCallback([this](CCDictionary* reply) { GameStartCallback(reply); });
  m_work.ApiRequestGameStart2();
}

void DownloadMaster::storeMasterVersion() {
  DownLoadGameData versions;
  if (!GameDataManager::sharedManager()->getDownLoadGameData(&versions)) return;
  Work::DownLoadWork::saveVersion(OResouceData::kMasterData, versions.versions[0]);
}

}  // namespace Data
