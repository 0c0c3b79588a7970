// @file Replaces the device's master tables and saves the player's records of the game-start call.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Classes/Work/DownLoadWork.h"
#include "engine/base/CCObject.h"

class CCArray;
class CCDictionary;

namespace Data {

class DownloadMasterDelegate;

// Game start (kind 162), then the tables (kind 163). In the current method each table's reply
// is inserted by a worker thread of its own while the next table is fetched; the workers run
// one at a time under one process-wide lock. In the legacy method (the server's choice) the
// tables are fetched and saved one after the other. A table that fails to parse or insert keeps
// its previous rows, is never counted as a success and makes the download start over from the
// game start once every reply is accounted for; after more than five such starts the player
// goes to the title and no version is stored. The owner polls getDoneTask() against
// getTaskCount() and calls masterDownloadCompleted() when they meet. Destruction waits for
// running inserts; inserts not yet started are dropped. GL thread except the workers.
class DownloadMaster : public CCObject {
 public:
  static constexpr int kMaxRestarts = 5;

  DownloadMaster();
  ~DownloadMaster() override;

  void setDelegate(DownloadMasterDelegate* delegate) { m_delegate = delegate; }
  void startDownload();

  int getTaskCount() const { return m_taskCount.load(); }
  int getDoneTask() const;
  void masterDownloadCompleted();

  // Stops inserts that have not started and waits for the running one; run at process exit
  // (the host ends with workers still busy), it leaves every table whole.
  static void waitForInsertsAtExit();

  // Counts one saved table and tells the delegate.
  void saveOneTable(const std::string& tableName, int rowCount);

  // Test access.
  Work::DownLoadWork& work() { return m_work; }
  int getProgressTotal() const { return m_progressTotal; }
  int getProgressDone() const { return m_progressDone; }

 private:
  void GameStartCallback(CCDictionary* reply);
  void startSaveUserData();
  void saveTables();
  void endAsyncSave();
  void startRequestMasterData();
  void MasterDataCallback(CCDictionary* reply);
  void masterDataCallbackZv(const std::string& body);
  void requestNextTable();
  void restartFromGameStart();
  void storeMasterVersion();
  void createDbInsertThread(const std::string& body, const std::string& tableName);
  void dbInsertFunction(const std::string& body, const std::string& tableName);
  void joinInserts();

  DownloadMasterDelegate* m_delegate { nullptr };
  Work::DownLoadWork m_work;
  bool m_legacyRequested { false };
  std::vector<std::string> m_tableNames;
  CCArray* m_legacyNameList { nullptr };
  bool m_userSaveStarted { false };
  CCDictionary* m_masterTables { nullptr };
  CCDictionary* m_userTables { nullptr };
  int m_progressTotal { 0 };
  int m_progressDone { 0 };
  size_t m_nextTableIndex { 0 };
  bool m_legacy { false };
  int m_restarts { 0 };

  // Shared with the insert workers.
  std::atomic<int> m_taskCount { 0 };
  std::atomic<int> m_doneTaskCountApi { 0 };
  std::atomic<int> m_doneTaskCountDb { 0 };
  std::atomic<bool> m_masterDataDownloadRetry { false };
  std::atomic<bool> m_dbInsertErrorFlg { false };
  std::atomic<bool> m_cancelled { false };
  std::mutex m_threadsMutex;
  std::vector<std::thread> m_inserts;
};

}  // namespace Data
