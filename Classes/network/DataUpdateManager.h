// @file Brings the device's master tables and resource files up to the server's, and tells one listener.
#pragma once

#include <memory>
#include <string>

#include "Classes/network/DownloadLaunchResourceDelegate.h"
#include "Classes/network/DownloadMasterDelegate.h"
#include "engine/base/CCObject.h"

class CCArray;
class CCDictionary;

namespace Work {
class DownLoadWork;
}

namespace Data {

class DataUpdateManagerDelegate;
class DownloadLaunchResource;
class DownloadMaster;

// Master tables first (state 1), then, when the owner starts it again, the resource list and
// its files (state 2), then finished (3) until reported. Only one worker of each kind lives at
// a time; a new start discards the previous one. While the master tables load it checks each
// frame whether every table is accounted for and completes the master download then (the
// owner's screen may poll the same counts). GL thread.
class DataUpdateManager : public CCObject, public DownloadLaunchResourceDelegate, public DownloadMasterDelegate {
 public:
  static DataUpdateManager* sharedDataUpdateManager();
  static void releaseDataUpdateManager();
  // The shared instance when one exists; null otherwise (nothing is created).
  static DataUpdateManager* existingDataUpdateManager() { return pDataUpdateManager_; }

  DataUpdateManager();
  ~DataUpdateManager() override;

  void setDelegate(DataUpdateManagerDelegate* delegate) { m_delegate = delegate; }
  DataUpdateManagerDelegate* getDelegate() const { return m_delegate; }

  void startUpdate();
  void startUpdateMasterDataForUpdateApi();
  void startResourcesUpdateApi();
  void LaunchDownloadCallback(CCArray* downloadList, CCArray* deleteList, CCDictionary* versions);
  void startResourcesUpdateFromAsync();
  void downloadCheck();
  int getTaskCount() const;
  int getDoneTaskCount() const;
  void checkMasterDataDownloadComplete();
  void clearData();
  void setDownloadState(const std::string& kind, const std::string& value);

  const std::string& getDownloadStateKind() const { return m_downloadStateKind; }
  const std::string& getDownloadStateValue() const { return m_downloadStateValue; }
  int getUpdateState() const { return m_updateState; }
  // Puts the update in a state (tests of the screens that watch it).
  void setUpdateStateForTests(int state) { m_updateState = state; }
  void setFinishNotify(bool notify) { m_finishNotify = notify; }
  void setRestartRequested(bool requested) { m_restartRequested = requested; }
  bool isRestartRequested() const { return m_restartRequested; }
  // Set when the tutorial has ended; the download scene that follows reads it.
  void setAfterTutorial(bool afterTutorial) { m_afterTutorial = afterTutorial; }
  bool isAfterTutorial() const { return m_afterTutorial; }
  DownloadMaster* getDownloadMaster() const { return m_downloadMaster; }
  DownloadLaunchResource* getLaunchResource() const { return m_launchResource; }

  // DownloadMasterDelegate
  void finishMasterUpdate() override;
  void progressMasterUpdate(int done, int total, const char* tableName, int rowCount) override;

  // DownloadLaunchResourceDelegate
  void notificationDownloadProgress(std::string text) override;
  void resourcesUpdateSuccess() override;
  void resourcesUpdateFailed() override;
  void resourcesUpdateError() override;
  void resourcesDownloadTimeOver() override;

  // The per-frame check of the master download.
  void update(float dt) override;

 private:
  void finishUpdate();
  void finishUpdateWithError();
  void finishUpdateMasterForTutorial();
  void releaseLists();
  void stopChecking();

  static DataUpdateManager* pDataUpdateManager_;

  DataUpdateManagerDelegate* m_delegate { nullptr };
  DownloadMaster* m_downloadMaster { nullptr };
  DownloadLaunchResource* m_launchResource { nullptr };
  std::unique_ptr<Work::DownLoadWork> m_downLoadWork;
  CCArray* m_downloadList { nullptr };
  CCArray* m_deleteList { nullptr };
  CCDictionary* m_versions { nullptr };
  std::string m_downloadStateKind;
  std::string m_downloadStateValue;
  int m_updateState { 0 };
  bool m_finishNotify { false };
  bool m_restartRequested { false };
  bool m_scheduled { false };
  bool m_afterTutorial { false };
};

}  // namespace Data
