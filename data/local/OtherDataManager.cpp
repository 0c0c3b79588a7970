// @file Owner of the device-table objects of other.db, and the resets of the downloaded-resource versions.
#include "data/local/OtherDataManager.h"

namespace Data {

OtherDataManager* OtherDataManager::spManager_ = nullptr;

namespace {

constexpr int kMasterDataResetVersion = -1;
constexpr int kResetResourceKinds[] = { OResouceData::kImageResource, OResouceData::kSoundResource,
                                        OResouceData::kCcbiResource, OResouceData::kSchoolResource,
                                        OResouceData::kMinivothResource };

}  // namespace

OtherDataManager* OtherDataManager::sharedManager() {
  if (!spManager_) spManager_ = new OtherDataManager();
  return spManager_;
}

void OtherDataManager::destroyInstance() {
  delete spManager_;
  spManager_ = nullptr;
}

void OtherDataManager::clearOtherData() {
  m_resouceData.reset();
  m_myPageLogData.reset();
  m_cardReadData.reset();
  m_userSettingData.reset();
  m_novelReadData.reset();
  m_novelReadPopupData.reset();
  m_userPurchaseData.reset();
  m_shopArticleLogData.reset();
  // Feature data.
  m_userVothCommunicationPushData.reset();
  clearMapTalkWishData();
}

void OtherDataManager::clearResouceVersion() {
  OResouceData* versions = getOResouceData();
  versions->saveResourceVersion(OResouceData::kMasterData, kMasterDataResetVersion);
  for (int kind : kResetResourceKinds) versions->saveResourceVersion(kind, 0);
  versions->resetODLQuestVerVersions();
  versions->resetODLCharacterVerVersions();
  versions->resetODLCardVerVersions();
  versions->resetMinivothResourceVer();
}

// ---- school map, talk and wish event

void OtherDataManager::clearMapTalkWishData() {
  m_schoolData.reset();
  m_userAppointmentPushData.reset();
  m_userTalkData.reset();
  m_userWishData.reset();
}

void OtherDataManager::clearTalkData() {
  getOUserTalkData()->deleteAllRecordData();
  m_userTalkData.reset();
}

}  // namespace Data
