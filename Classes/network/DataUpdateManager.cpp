// @file The data update: master tables, then the resource list and files, and what the listener is told.
#include "Classes/network/DataUpdateManager.h"

#include <cstdio>

#include "Classes/Work/DownLoadWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DataUpdateManagerDelegate.h"
#include "Classes/network/DownloadLaunchResource.h"
#include "Classes/network/DownloadMaster.h"
#include "Classes/network/ResourceManager.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"

namespace Data {

namespace {

// Runs the data update in two legs, master tables and then resource files, and passes the workers'
// reports to one listener. startUpdate() picks the next step from m_updateState. The end of the
// master leg leaves the state at 1, so the resource leg begins only when startUpdate() or
// startResourcesUpdateApi() is called again. finishUpdate() drops the workers and then stays at 3,
// starts over or returns to idle and reports, depending on m_finishNotify and m_restartRequested.
constexpr int kStateIdle = 0;
constexpr int kStateMaster = 1;
constexpr int kStateResources = 2;
constexpr int kStateFinished = 3;
// Indices of the announced versions.
constexpr int kImageVersion = 1;
// The announced versions and the arguments of the launch request share this order: image, sound,
// ccbi.
constexpr int kSoundVersion = 2;
constexpr int kCcbiVersion = 3;

CCScheduler* scheduler() { return CCDirector::sharedDirector()->getScheduler(); }

}  // namespace

DataUpdateManager* DataUpdateManager::pDataUpdateManager_ = nullptr;

DataUpdateManager* DataUpdateManager::sharedDataUpdateManager() {
  if (!pDataUpdateManager_) pDataUpdateManager_ = new DataUpdateManager();
  return pDataUpdateManager_;
}

void DataUpdateManager::releaseDataUpdateManager() {
  DataUpdateManager* manager = pDataUpdateManager_;
  // Cleared first, so that existingDataUpdateManager() already answers null while the old instance
  // is being taken down.
  pDataUpdateManager_ = nullptr;
  if (!manager) return;
  // The scheduler holds what it updates: the per-frame check goes first, so the release ends it.
  manager->stopChecking();
  manager->clearData();
  manager->release();
}

DataUpdateManager::DataUpdateManager() {
  ResourceManager* files = ResourceManager::sharedResourceManager();
  for (const char* folder : { "image", "ccbi", "sound", "noveltemp" }) files->createWritePath(folder);
  // Temporary story files never survive a start.
  files->deleteFileWritePath("noveltemp");
}

DataUpdateManager::~DataUpdateManager() {
  stopChecking();
  clearData();
}

void DataUpdateManager::stopChecking() {
  if (!m_scheduled) return;
  // Cleared before the scheduler lets go: if that drops the last reference, the destructor calls
  // stopChecking() again and must find nothing left to do.
  m_scheduled = false;
  scheduler()->unscheduleUpdateForTarget(this);
}

void DataUpdateManager::startUpdate() {
  switch (m_updateState) {
    case kStateIdle:
      setDownloadState("", "");
      startUpdateMasterDataForUpdateApi();
      return;
    case kStateMaster: startResourcesUpdateApi(); return;
    case kStateFinished: finishUpdate(); return;
    // While resources are loading, a further start is ignored.
    default: return;
  }
}

void DataUpdateManager::startUpdateMasterDataForUpdateApi() {
  if (m_updateState != kStateIdle) {
    // In any state but idle no download is started: a master downloader still held is dropped and
    // the listener is told at once that the master leg is over. A caller that wants a fresh
    // download needs the idle state first, for example through clearData().
    finishMasterUpdate();
    return;
  }
  m_updateState = kStateMaster;
  if (!m_downloadMaster) m_downloadMaster = new DownloadMaster();
  m_downloadMaster->setDelegate(this);
  // The per-frame check stays registered after a master download ends, so a second run must not
  // register it again. It costs little then, since update() returns when there is no downloader.
  if (!m_scheduled) {
    scheduler()->scheduleUpdateForTarget(this, 0, false);
    m_scheduled = true;
  }
  m_downloadMaster->startDownload();
}

void DataUpdateManager::update(float /*dt*/) {
  if (!m_downloadMaster) return;
  const int tasks = getTaskCount();
  // With 40 tasks, completion is triggered in the frame where the done count reaches 40. A count
  // of 0, or -1 without a downloader, never triggers it.
  if (tasks > 0 && getDoneTaskCount() == tasks) checkMasterDataDownloadComplete();
}

void DataUpdateManager::startResourcesUpdateApi() {
  // A requested restart begins with the master tables again, so no resource leg is started ahead
  // of it; finishUpdate() carries the restart out.
  if (m_restartRequested) return;
  DownLoadGameData versions;
  if (!GameDataManager::sharedManager()->getDownLoadGameData(&versions)) {
    // Without stored version data there is nothing to ask the server with, and the update ends as
    // finished, not as an error.
    finishUpdate();
    return;
  }
  m_updateState = kStateResources;
  m_downLoadWork = std::make_unique<Work::DownLoadWork>();
  m_downLoadWork->setLaunchDownloadCallback([this](CCArray* downloadList, CCArray* deleteList, CCDictionary* kinds) {
    LaunchDownloadCallback(downloadList, deleteList, kinds);
  });
  m_downLoadWork->ApiRequestLaunchDownLoad(versions.versions[kImageVersion], versions.versions[kSoundVersion],
                                           versions.versions[kCcbiVersion]);
}

void DataUpdateManager::LaunchDownloadCallback(CCArray* downloadList, CCArray* deleteList, CCDictionary* versions) {
  // Only two null lists end the update here, and no versions are saved then. One null list, or
  // lists that are empty, still go to the resource worker, which saves the versions on success.
  if (!downloadList && !deleteList) {
    finishUpdate();
    return;
  }
  releaseLists();
  m_downloadList = downloadList;
  m_deleteList = deleteList;
  m_versions = versions;
  // The lists outlive this call because the manager holds its own references until releaseLists().
  CC_SAFE_RETAIN(m_downloadList);
  CC_SAFE_RETAIN(m_deleteList);
  CC_SAFE_RETAIN(m_versions);
  startResourcesUpdateFromAsync();
}

void DataUpdateManager::startResourcesUpdateFromAsync() {
  CC_SAFE_RELEASE_NULL(m_launchResource);
  m_launchResource = new DownloadLaunchResource();
  m_launchResource->setDelegate(this);
  m_launchResource->setDownloadList(m_downloadList);
  m_launchResource->setDeleteList(m_deleteList);
  m_launchResource->setVersions(m_versions);
  // Has to come last: with no files to fetch, the worker reports success inside this call, and
  // finishUpdate() has then already set m_launchResource to null.
  m_launchResource->startResourcesUpdate();
}

void DataUpdateManager::downloadCheck() {
  if (m_launchResource) m_launchResource->downloadCheck();
}

int DataUpdateManager::getTaskCount() const { return m_downloadMaster ? m_downloadMaster->getTaskCount() : -1; }

int DataUpdateManager::getDoneTaskCount() const { return m_downloadMaster ? m_downloadMaster->getDoneTask() : -1; }

void DataUpdateManager::checkMasterDataDownloadComplete() {
  if (m_downloadMaster) m_downloadMaster->masterDownloadCompleted();
}

void DataUpdateManager::releaseLists() {
  CC_SAFE_RELEASE_NULL(m_downloadList);
  CC_SAFE_RELEASE_NULL(m_deleteList);
  CC_SAFE_RELEASE_NULL(m_versions);
}

void DataUpdateManager::clearData() {
  m_updateState = kStateIdle;
  releaseLists();
  // Stopped before it is released, because another holder could keep the worker alive and its
  // download running.
  if (m_launchResource) m_launchResource->stop();
  CC_SAFE_RELEASE_NULL(m_launchResource);
  CC_SAFE_RELEASE_NULL(m_downloadMaster);
  m_downLoadWork.reset();
}

void DataUpdateManager::setDownloadState(const std::string& kind, const std::string& value) {
  m_downloadStateKind = kind;
  m_downloadStateValue = value;
}

// ---- listener operations ----

void DataUpdateManager::progressMasterUpdate(int done, int total, const char* /*tableName*/, int /*rowCount*/) {
  char text[64];
  // Three tables of eight give "0.375000"; a total of 0 gives "0.000000" instead of a division by
  // zero.
  std::snprintf(text, sizeof text, "%f", total > 0 ? static_cast<double>(done) / total : 0.0);
  setDownloadState("master", text);
}

void DataUpdateManager::notificationDownloadProgress(std::string text) { setDownloadState("resources", text); }

void DataUpdateManager::finishMasterUpdate() {
  // Reached from inside the master downloader's own reply: it is released, not deleted, here
  // only after its call returns (the autorelease pool ends it with the frame).
  if (m_downloadMaster) {
    // Detached first, so that nothing the downloader does before the pool frees it comes back to
    // this manager.
    m_downloadMaster->setDelegate(nullptr);
    m_downloadMaster->autorelease();
    m_downloadMaster = nullptr;
  }
  finishUpdateMasterForTutorial();
}

void DataUpdateManager::finishUpdateMasterForTutorial() {
  if (m_delegate) m_delegate->finishMasterUpdate();
}

void DataUpdateManager::resourcesUpdateSuccess() {
  // finishUpdate() may call the listener, which may replace itself or detach there.
  // finishResourceDL() is sent only if the same listener is still set, and it comes after
  // finishUpdateAll().
  DataUpdateManagerDelegate* delegate = m_delegate;
  finishUpdate();
  if (delegate && delegate == m_delegate) delegate->finishResourceDL();
}

// The failure is only passed on: state and worker stay as they are. Since startUpdate() does
// nothing in state 2, clearData() is needed before a new run.
void DataUpdateManager::resourcesUpdateFailed() { finishUpdateWithError(); }

void DataUpdateManager::resourcesUpdateError() {
  // Saving has paused but the update has not ended, so this goes to a different listener call than
  // a failure does.
  if (m_delegate) m_delegate->updateErrorResorce();
}

void DataUpdateManager::resourcesDownloadTimeOver() {
  const int scene = Network::ClientPlatform::get().currentSceneId();
  // A resource time-over is shown only in the two download scenes.
  if (scene != SceneConst::kSceneIdDownloading && scene != SceneConst::kSceneIdDownloadWebView) return;
  if (m_delegate) m_delegate->resourcesDownloadTimeOver();
}

void DataUpdateManager::finishUpdateWithError() {
  if (m_delegate) m_delegate->finishUpdateWithError();
}

void DataUpdateManager::finishUpdate() {
  // The resource workers may be the caller: they are freed with the frame, not under it.
  if (m_launchResource) {
    m_launchResource->setDelegate(nullptr);
    m_launchResource->stop();
    m_launchResource->autorelease();
    m_launchResource = nullptr;
  }
  clearData();
  // Set after clearData(), which puts the state back to idle.
  m_updateState = kStateFinished;
  // Without the notify flag the state stays at 3 and finishUpdateAll() is not sent.
  if (!m_finishNotify) return;
  if (m_restartRequested) {
    // The flag is cleared before the new run, because startResourcesUpdateApi() refuses to work
    // while it is set; the state must be idle or the master download would be skipped.
    m_restartRequested = false;
    m_updateState = kStateIdle;
    startUpdateMasterDataForUpdateApi();
    return;
  }
  // Idle before the listener is told, so that it can start a new update from inside
  // finishUpdateAll().
  m_updateState = kStateIdle;
  if (m_delegate) m_delegate->finishUpdateAll();
}

}  // namespace Data
