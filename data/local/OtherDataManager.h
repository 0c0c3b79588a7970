// @file Owner of the device-table objects of other.db, and the resets of the downloaded-resource versions.
#pragma once

#include <memory>

#include "data/local/OCardReadData.h"
#include "data/local/OMyPageLogData.h"
#include "data/local/ONovelReadData.h"
#include "data/local/ONovelReadPopupData.h"
#include "data/local/OResouceData.h"
#include "data/local/OShopArticleLogData.h"
#include "data/local/OUserPurchaseData.h"
#include "data/local/OUserSettingData.h"
// Feature data: the mini room.
#include "data/local/OUserVothCommunicationPushData.h"
// School map, talk and wish event.
#include "data/local/OSchoolData.h"
#include "data/local/OUserAppointmentPushData.h"
#include "data/local/OUserTalkData.h"
#include "data/local/OUserWishData.h"

namespace Data {

// Lazily created, lives for the process. Each object is created and loaded from other.db on
// its first request and dropped by `clearOtherData` (after every master-data download); the
// file keeps everything written. GL thread only.
class OtherDataManager {
 public:
  static OtherDataManager* sharedManager();
  // Drops every object and the instance; for tests.
  static void destroyInstance();
  virtual ~OtherDataManager() = default;

  OResouceData* getOResouceData() { return loaded(m_resouceData); }
  OMyPageLogData* getOMyPageLogData() { return loaded(m_myPageLogData); }
  OCardReadData* getOCardReadData() { return loaded(m_cardReadData); }
  OUserSettingData* getOUserSettingData() { return loaded(m_userSettingData); }
  ONovelReadData* getONovelReadData() { return loaded(m_novelReadData); }
  ONovelReadPopupData* getONovelReadPopupData() { return loaded(m_novelReadPopupData); }
  OUserPurchaseData* getOUserPurchaseData() { return loaded(m_userPurchaseData); }
  OShopArticleLogData* getOShopArticleLogData() { return loaded(m_shopArticleLogData); }

  // Feature data: the mini room's scheduled communication notifications.
  OUserVothCommunicationPushData* getOUserVothCommunicationData() { return loaded(m_userVothCommunicationPushData); }
  // School map, talk and wish event.
  OSchoolData* getOSchoolData() { return loaded(m_schoolData); }
  OUserAppointmentPushData* getOUserAppointmentPushData() { return loaded(m_userAppointmentPushData); }
  OUserTalkData* getOUserTalkData() { return loaded(m_userTalkData); }
  OUserWishData* getOUserWishData() { return loaded(m_userWishData); }
  // Empties both talk tables of the file through the talk object, then drops the object.
  void clearTalkData();

  // Deletes every existing object in slot order; the next getter reads the file again.
  void clearOtherData();
  // Every downloaded-resource version back to "not downloaded": the master data to -1, the
  // resource kinds 2, 3, 4, 8 and 11 to 0 (stamped now), every quest chapter, character picture
  // set and card to version 0, and the mini-room version tables emptied.
  void clearResouceVersion();

 protected:
  OtherDataManager() = default;

 private:
  template <class Object>
  static Object* loaded(std::unique_ptr<Object>& slot) {
    if (!slot) {
      slot = std::make_unique<Object>();
      slot->loadData();
    }
    return slot.get();
  }

  static OtherDataManager* spManager_;

  // In slot order.
  std::unique_ptr<OResouceData> m_resouceData;
  std::unique_ptr<OMyPageLogData> m_myPageLogData;
  std::unique_ptr<OCardReadData> m_cardReadData;
  std::unique_ptr<OUserSettingData> m_userSettingData;
  std::unique_ptr<ONovelReadData> m_novelReadData;
  std::unique_ptr<ONovelReadPopupData> m_novelReadPopupData;
  std::unique_ptr<OUserPurchaseData> m_userPurchaseData;
  std::unique_ptr<OShopArticleLogData> m_shopArticleLogData;
  // Feature data.
  std::unique_ptr<OUserVothCommunicationPushData> m_userVothCommunicationPushData;

  // School map, talk and wish event.
  void clearMapTalkWishData();
  std::unique_ptr<OSchoolData> m_schoolData;
  std::unique_ptr<OUserAppointmentPushData> m_userAppointmentPushData;
  std::unique_ptr<OUserTalkData> m_userTalkData;
  std::unique_ptr<OUserWishData> m_userWishData;
};

}  // namespace Data
