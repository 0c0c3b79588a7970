// @file The pre-call gate.
#include "Classes/network/ApiWork.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/network/ApiDownloadPopup.h"
#include "Classes/network/ApiWorkDelegate.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/DataUpdateManager.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "data/master/MDataManager.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Network {

namespace {

int runningSceneId() { return ClientPlatform::get().currentSceneId(); }

// The version of a downloaded kind on this device; -1 when it has none.
int storedVersion(int kind) {
  const ODLResourceVer* row = Data::OtherDataManager::sharedManager()->getOResouceData()->getODLResourceVer(kind);
  return row ? row->version : -1;
}

bool announcedVersions(Data::DownLoadGameData* out) {
  return Data::GameDataManager::sharedManager()->getDownLoadGameData(out);
}

constexpr const char* kSaveFailedMessage = "一部のファイルが保存できませんでした。再度ダウンロードします";

// Development aid in place of the debug message box: one log line.
void debugMessage(const char* text) { CCLog("デバッグメッセージ: %s", text); }

}  // namespace

ApiWork::ApiWork(ApiWorkDelegate* delegate) : m_delegate(delegate) {}

ApiWork::~ApiWork() {
  unregister();
  m_downloadPopup.reset();
  m_hiddenPopup.reset();
}

bool ApiWork::needAuthUpdate() const {
  const int scene = runningSceneId();
  if (scene < kFirstCheckedScene || scene >= SceneConst::kSceneIdFirstDebug || scene == kUncheckedScene) return false;
  if (m_skipAuth) return false;
  return Work::MyUserWork::needAuthorize();
}

bool ApiWork::needVersionUpdate() const {
  const int scene = runningSceneId();
  if (scene < kFirstCheckedScene || scene == kUncheckedScene) return false;
  if (m_skipVersion) return false;
  Data::DownLoadGameData versions;
  if (!announcedVersions(&versions)) return false;
  return isResourceVersionUp() || isMasterVersionUp();
}

bool ApiWork::isResourceVersionUp() {
  Data::DownLoadGameData announced;
  if (!announcedVersions(&announced)) return false;
  return announced.versions[1] > storedVersion(Data::OResouceData::kImageResource) ||
         announced.versions[2] > storedVersion(Data::OResouceData::kSoundResource) ||
         announced.versions[3] > storedVersion(Data::OResouceData::kCcbiResource);
}

bool ApiWork::isMasterVersionUp() {
  Data::DownLoadGameData announced;
  if (!announcedVersions(&announced)) return false;
  return announced.versions[0] > storedVersion(Data::OResouceData::kMasterData);
}

void ApiWork::checkUpdate() {
  if (needAuthUpdate()) {
    if (!m_authWork) m_authWork = std::make_unique<Work::MyUserWork>();
    // The interface's own virtual member: no cast between base and derived member pointers.
    m_authWork->SetCallback(this, &Work::MyUserWorkCallBack::authCheckEnd);
    m_authWork->ApiRequestAuth();
    return;
  }
  if (startVersionUpdate()) return;
  tellDelegate(false);
}

void ApiWork::authCheckEnd() {
  // Called from inside the work object's own reply: it is freed with the gate, not here.
  m_finishedAuthWork = std::move(m_authWork);
  if (startVersionUpdate()) return;
  tellDelegate(true);
}

bool ApiWork::startVersionUpdate() {
  if (!needVersionUpdate()) return false;
  debugMessage("マスタデータまたはリソースデータ取得中…");
  if (m_downloadPopup) engine::assertFailed("downloadPopup_ is not null!!!");
  m_hiddenPopup.reset();
  m_downloadPopup = ApiDownloadPopup::open([this] { hideComplete(); });
  ClientPlatform::get().showLoadingIndicator(true, false);
  Data::DataUpdateManager* updates = Data::DataUpdateManager::sharedDataUpdateManager();
  updates->setDelegate(this);
  // The gate owns this update, so its end is reported to it.
  updates->setFinishNotify(true);
  updates->startUpdateMasterDataForUpdateApi();
  return true;
}

void ApiWork::finishMasterUpdate() { Data::DataUpdateManager::sharedDataUpdateManager()->startResourcesUpdateApi(); }

void ApiWork::finishUpdateAll() {
  Data::MDataManager::sharedManager()->clearMasterData();
  Data::UserDataManager::sharedManager()->clearUserData();
  Data::GameDataManager::sharedManager()->clearCurrentOpenEventIdAndType();
  hideDownloadPopup();
}

void ApiWork::finishUpdateWithError() {
  debugMessage("マスタデータまたはリソースデータ取得に失敗しました!!");
  unregister();
  checkUpdate();
}

void ApiWork::hideDownloadPopup() {
  // The popup tells hideComplete() when its hide animation has ended. An update this gate did
  // not start has no popup to wait for.
  if (!m_downloadPopup) {
    hideComplete();
    return;
  }
  m_downloadPopup->hide();
}

void ApiWork::hideComplete() {
  ClientPlatform::get().hideLoadingIndicator();
  m_hiddenPopup = std::move(m_downloadPopup);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  if (data->isCacheCleared()) {
    // A downloaded file could not be saved: the player goes to the download scene to fetch again.
    Data::DataUpdateManager::sharedDataUpdateManager()->clearData();
    data->setCacheCleared(false);
    ClientPlatform::get().changeSceneForError(kSaveFailedMessage, SceneConst::kSceneIdDownloading, std::string());
    return;
  }
  debugMessage("マスタデータ&リソースデータ取得完了!!");
  unregister();
  tellDelegate(true);
}

void ApiWork::unregister() {
  Data::DataUpdateManager* updates = Data::DataUpdateManager::existingDataUpdateManager();
  if (updates && updates->getDelegate() == this) updates->setDelegate(nullptr);
}

void ApiWork::tellDelegate(bool refresh) {
  if (m_delegate) m_delegate->endApiWorkUpdate(refresh);
}

}  // namespace Network
