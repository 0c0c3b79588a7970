// @file Holder of the school tables: maps, places, weather, time zones, missions, chats, appointments, daily novels and a copy of the events.
#pragma once

#include <vector>

#include "data/master/MasterTable.h"
#include "data/master/school/MCharacterMissionOccurrenceCondition.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MEventMissionOccurrenceCondition.h"
#include "data/master/school/MCharacterMissionWeather.h"
#include "data/master/school/MCharacterMissionClearCondition.h"
#include "data/master/school/MCharacterMission.h"
#include "data/master/school/MEventMission.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MEventMissionClearCondition.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MMapBordMessage.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MMissionReward.h"
#include "data/master/school/MPlace.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MWeather.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MChatGroup.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MSchoolEventLayout.h"
#include "data/master/event/MFever.h"
#include "data/master/school/MAppointment.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MAppointmentTime.h"
#include "data/master/school/MSerif.h"
#include "data/master/school/MAppointmentReward.h"
#include "data/master/school/MChatAnimation.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MRookieDailyNovel.h"

namespace Data {

// The thirty-five school tables; no per-table clear. Its `MEvent` rows are read without
// `roundFlg` (always 0 here); the time zones, chat details and chat appointments hold their
// start and end as game times. The album work also makes private holders of this class.
class MSchoolData {
 public:
  MSchoolData() = default;
  virtual ~MSchoolData() = default;
  MSchoolData(const MSchoolData&) = delete;
  MSchoolData& operator=(const MSchoolData&) = delete;

  void loadMCharacterMissionOccurrenceCondition() { m_mCharacterMissionOccurrenceCondition.load(); }
  void loadCheckMCharacterMissionOccurrenceCondition() { m_mCharacterMissionOccurrenceCondition.loadCheck(); }
  std::vector<MCharacterMissionOccurrenceCondition*> getMCharacterMissionOccurrenceConditionListAll() { return m_mCharacterMissionOccurrenceCondition.listAll(); }
  void setMCharacterMissionOccurrenceCondition(const MCharacterMissionOccurrenceCondition& row) { m_mCharacterMissionOccurrenceCondition.set(row); }

  void loadMNormalTimeZone() { m_mNormalTimeZone.load(); }
  void loadCheckMNormalTimeZone() { m_mNormalTimeZone.loadCheck(); }
  std::vector<MNormalTimeZone*> getMNormalTimeZoneListAll() { return m_mNormalTimeZone.listAll(); }
  void setMNormalTimeZone(const MNormalTimeZone& row) { m_mNormalTimeZone.set(row); }

  void loadMEventMissionOccurrenceCondition() { m_mEventMissionOccurrenceCondition.load(); }
  void loadCheckMEventMissionOccurrenceCondition() { m_mEventMissionOccurrenceCondition.loadCheck(); }
  std::vector<MEventMissionOccurrenceCondition*> getMEventMissionOccurrenceConditionListAll() { return m_mEventMissionOccurrenceCondition.listAll(); }
  void setMEventMissionOccurrenceCondition(const MEventMissionOccurrenceCondition& row) { m_mEventMissionOccurrenceCondition.set(row); }

  void loadMCharacterMissionWeather() { m_mCharacterMissionWeather.load(); }
  void loadCheckMCharacterMissionWeather() { m_mCharacterMissionWeather.loadCheck(); }
  std::vector<MCharacterMissionWeather*> getMCharacterMissionWeatherListAll() { return m_mCharacterMissionWeather.listAll(); }
  void setMCharacterMissionWeather(const MCharacterMissionWeather& row) { m_mCharacterMissionWeather.set(row); }

  void loadMCharacterMissionClearCondition() { m_mCharacterMissionClearCondition.load(); }
  void loadCheckMCharacterMissionClearCondition() { m_mCharacterMissionClearCondition.loadCheck(); }
  std::vector<MCharacterMissionClearCondition*> getMCharacterMissionClearConditionListAll() { return m_mCharacterMissionClearCondition.listAll(); }
  void setMCharacterMissionClearCondition(const MCharacterMissionClearCondition& row) { m_mCharacterMissionClearCondition.set(row); }

  void loadMCharacterMission() { m_mCharacterMission.load(); }
  void loadCheckMCharacterMission() { m_mCharacterMission.loadCheck(); }
  std::vector<MCharacterMission*> getMCharacterMissionListAll() { return m_mCharacterMission.listAll(); }
  void setMCharacterMission(const MCharacterMission& row) { m_mCharacterMission.set(row); }

  void loadMEventMission() { m_mEventMission.load(); }
  void loadCheckMEventMission() { m_mEventMission.loadCheck(); }
  std::vector<MEventMission*> getMEventMissionListAll() { return m_mEventMission.listAll(); }
  void setMEventMission(const MEventMission& row) { m_mEventMission.set(row); }

  void loadMMissionConditionType() { m_mMissionConditionType.load(); }
  void loadCheckMMissionConditionType() { m_mMissionConditionType.loadCheck(); }
  std::vector<MMissionConditionType*> getMMissionConditionTypeListAll() { return m_mMissionConditionType.listAll(); }
  void setMMissionConditionType(const MMissionConditionType& row) { m_mMissionConditionType.set(row); }

  void loadMDailyNovel() { m_mDailyNovel.load(); }
  void loadCheckMDailyNovel() { m_mDailyNovel.loadCheck(); }
  std::vector<MDailyNovel*> getMDailyNovelListAll() { return m_mDailyNovel.listAll(); }
  void setMDailyNovel(const MDailyNovel& row) { m_mDailyNovel.set(row); }

  void loadMChat() { m_mChat.load(); }
  void loadCheckMChat() { m_mChat.loadCheck(); }
  std::vector<MChat*> getMChatListAll() { return m_mChat.listAll(); }
  void setMChat(const MChat& row) { m_mChat.set(row); }

  void loadMEventMissionClearCondition() { m_mEventMissionClearCondition.load(); }
  void loadCheckMEventMissionClearCondition() { m_mEventMissionClearCondition.loadCheck(); }
  std::vector<MEventMissionClearCondition*> getMEventMissionClearConditionListAll() { return m_mEventMissionClearCondition.listAll(); }
  void setMEventMissionClearCondition(const MEventMissionClearCondition& row) { m_mEventMissionClearCondition.set(row); }

  void loadMEventTimeZone() { m_mEventTimeZone.load(); }
  void loadCheckMEventTimeZone() { m_mEventTimeZone.loadCheck(); }
  std::vector<MEventTimeZone*> getMEventTimeZoneListAll() { return m_mEventTimeZone.listAll(); }
  void setMEventTimeZone(const MEventTimeZone& row) { m_mEventTimeZone.set(row); }

  void loadMMapBordMessage() { m_mMapBordMessage.load(); }
  void loadCheckMMapBordMessage() { m_mMapBordMessage.loadCheck(); }
  std::vector<MMapBordMessage*> getMMapBordMessageListAll() { return m_mMapBordMessage.listAll(); }
  void setMMapBordMessage(const MMapBordMessage& row) { m_mMapBordMessage.set(row); }

  void loadMMapWeather() { m_mMapWeather.load(); }
  void loadCheckMMapWeather() { m_mMapWeather.loadCheck(); }
  std::vector<MMapWeather*> getMMapWeatherListAll() { return m_mMapWeather.listAll(); }
  void setMMapWeather(const MMapWeather& row) { m_mMapWeather.set(row); }

  void loadMMissionReward() { m_mMissionReward.load(); }
  void loadCheckMMissionReward() { m_mMissionReward.loadCheck(); }
  std::vector<MMissionReward*> getMMissionRewardListAll() { return m_mMissionReward.listAll(); }
  void setMMissionReward(const MMissionReward& row) { m_mMissionReward.set(row); }

  void loadMPlace() { m_mPlace.load(); }
  void loadCheckMPlace() { m_mPlace.loadCheck(); }
  std::vector<MPlace*> getMPlaceListAll() { return m_mPlace.listAll(); }
  void setMPlace(const MPlace& row) { m_mPlace.set(row); }

  void loadMMainMissionCondition() { m_mMainMissionCondition.load(); }
  void loadCheckMMainMissionCondition() { m_mMainMissionCondition.loadCheck(); }
  std::vector<MMainMissionCondition*> getMMainMissionConditionListAll() { return m_mMainMissionCondition.listAll(); }
  void setMMainMissionCondition(const MMainMissionCondition& row) { m_mMainMissionCondition.set(row); }

  void loadMWeather() { m_mWeather.load(); }
  void loadCheckMWeather() { m_mWeather.loadCheck(); }
  std::vector<MWeather*> getMWeatherListAll() { return m_mWeather.listAll(); }
  void setMWeather(const MWeather& row) { m_mWeather.set(row); }

  void loadMDailyMissionCondition() { m_mDailyMissionCondition.load(); }
  void loadCheckMDailyMissionCondition() { m_mDailyMissionCondition.loadCheck(); }
  std::vector<MDailyMissionCondition*> getMDailyMissionConditionListAll() { return m_mDailyMissionCondition.listAll(); }
  void setMDailyMissionCondition(const MDailyMissionCondition& row) { m_mDailyMissionCondition.set(row); }

  void loadMDailyMission() { m_mDailyMission.load(); }
  void loadCheckMDailyMission() { m_mDailyMission.loadCheck(); }
  std::vector<MDailyMission*> getMDailyMissionListAll() { return m_mDailyMission.listAll(); }
  void setMDailyMission(const MDailyMission& row) { m_mDailyMission.set(row); }

  void loadMChatGroup() { m_mChatGroup.load(); }
  void loadCheckMChatGroup() { m_mChatGroup.loadCheck(); }
  std::vector<MChatGroup*> getMChatGroupListAll() { return m_mChatGroup.listAll(); }
  void setMChatGroup(const MChatGroup& row) { m_mChatGroup.set(row); }

  void loadMArea() { m_mArea.load(); }
  void loadCheckMArea() { m_mArea.loadCheck(); }
  std::vector<MArea*> getMAreaListAll() { return m_mArea.listAll(); }
  void setMArea(const MArea& row) { m_mArea.set(row); }

  void loadMMap() { m_mMap.load(); }
  void loadCheckMMap() { m_mMap.loadCheck(); }
  std::vector<MMap*> getMMapListAll() { return m_mMap.listAll(); }
  void setMMap(const MMap& row) { m_mMap.set(row); }

  void loadMMainMission() { m_mMainMission.load(); }
  void loadCheckMMainMission() { m_mMainMission.loadCheck(); }
  std::vector<MMainMission*> getMMainMissionListAll() { return m_mMainMission.listAll(); }
  void setMMainMission(const MMainMission& row) { m_mMainMission.set(row); }

  void loadMEvent() { m_mEvent.load(); }
  void loadCheckMEvent() { m_mEvent.loadCheck(); }
  std::vector<MEvent*> getMEventListAll() { return m_mEvent.listAll(); }
  void setMEvent(const MEvent& row) { m_mEvent.set(row); }

  void loadMFever() { m_mFever.load(); }
  void loadCheckMFever() { m_mFever.loadCheck(); }
  std::vector<MFever*> getMFeverListAll() { return m_mFever.listAll(); }
  void setMFever(const MFever& row) { m_mFever.set(row); }

  void loadMAppointment() { m_mAppointment.load(); }
  void loadCheckMAppointment() { m_mAppointment.loadCheck(); }
  std::vector<MAppointment*> getMAppointmentListAll() { return m_mAppointment.listAll(); }
  void setMAppointment(const MAppointment& row) { m_mAppointment.set(row); }

  void loadMChatDetail() { m_mChatDetail.load(); }
  void loadCheckMChatDetail() { m_mChatDetail.loadCheck(); }
  std::vector<MChatDetail*> getMChatDetailListAll() { return m_mChatDetail.listAll(); }
  void setMChatDetail(const MChatDetail& row) { m_mChatDetail.set(row); }

  void loadMAppointmentClearAnimation() { m_mAppointmentClearAnimation.load(); }
  void loadCheckMAppointmentClearAnimation() { m_mAppointmentClearAnimation.loadCheck(); }
  std::vector<MAppointmentClearAnimation*> getMAppointmentClearAnimationListAll() { return m_mAppointmentClearAnimation.listAll(); }
  void setMAppointmentClearAnimation(const MAppointmentClearAnimation& row) { m_mAppointmentClearAnimation.set(row); }

  void loadMAppointmentTime() { m_mAppointmentTime.load(); }
  void loadCheckMAppointmentTime() { m_mAppointmentTime.loadCheck(); }
  std::vector<MAppointmentTime*> getMAppointmentTimeListAll() { return m_mAppointmentTime.listAll(); }
  void setMAppointmentTime(const MAppointmentTime& row) { m_mAppointmentTime.set(row); }

  void loadMSerif() { m_mSerif.load(); }
  void loadCheckMSerif() { m_mSerif.loadCheck(); }
  std::vector<MSerif*> getMSerifListAll() { return m_mSerif.listAll(); }
  void setMSerif(const MSerif& row) { m_mSerif.set(row); }

  void loadMAppointmentReward() { m_mAppointmentReward.load(); }
  void loadCheckMAppointmentReward() { m_mAppointmentReward.loadCheck(); }
  std::vector<MAppointmentReward*> getMAppointmentRewardListAll() { return m_mAppointmentReward.listAll(); }
  void setMAppointmentReward(const MAppointmentReward& row) { m_mAppointmentReward.set(row); }

  void loadMChatAnimation() { m_mChatAnimation.load(); }
  void loadCheckMChatAnimation() { m_mChatAnimation.loadCheck(); }
  std::vector<MChatAnimation*> getMChatAnimationListAll() { return m_mChatAnimation.listAll(); }
  void setMChatAnimation(const MChatAnimation& row) { m_mChatAnimation.set(row); }

  void loadMChatAppointment() { m_mChatAppointment.load(); }
  void loadCheckMChatAppointment() { m_mChatAppointment.loadCheck(); }
  std::vector<MChatAppointment*> getMChatAppointmentListAll() { return m_mChatAppointment.listAll(); }
  void setMChatAppointment(const MChatAppointment& row) { m_mChatAppointment.set(row); }

  void loadMRookieDailyNovel() { m_mRookieDailyNovel.load(); }
  void loadCheckMRookieDailyNovel() { m_mRookieDailyNovel.loadCheck(); }
  std::vector<MRookieDailyNovel*> getMRookieDailyNovelListAll() { return m_mRookieDailyNovel.listAll(); }
  void setMRookieDailyNovel(const MRookieDailyNovel& row) { m_mRookieDailyNovel.set(row); }

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the fever periods, which load on first read.
  void loadMasterData();

 private:
  MasterTable<MCharacterMissionOccurrenceCondition> m_mCharacterMissionOccurrenceCondition;
  MasterTable<MNormalTimeZone> m_mNormalTimeZone;
  MasterTable<MEventMissionOccurrenceCondition> m_mEventMissionOccurrenceCondition;
  MasterTable<MCharacterMissionWeather> m_mCharacterMissionWeather;
  MasterTable<MCharacterMissionClearCondition> m_mCharacterMissionClearCondition;
  MasterTable<MCharacterMission> m_mCharacterMission;
  MasterTable<MEventMission> m_mEventMission;
  MasterTable<MMissionConditionType> m_mMissionConditionType;
  MasterTable<MDailyNovel> m_mDailyNovel;
  MasterTable<MChat> m_mChat;
  MasterTable<MEventMissionClearCondition> m_mEventMissionClearCondition;
  MasterTable<MEventTimeZone> m_mEventTimeZone;
  MasterTable<MMapBordMessage> m_mMapBordMessage;
  MasterTable<MMapWeather> m_mMapWeather;
  MasterTable<MMissionReward> m_mMissionReward;
  MasterTable<MPlace> m_mPlace;
  MasterTable<MMainMissionCondition> m_mMainMissionCondition;
  MasterTable<MWeather> m_mWeather;
  MasterTable<MDailyMissionCondition> m_mDailyMissionCondition;
  MasterTable<MDailyMission> m_mDailyMission;
  MasterTable<MChatGroup> m_mChatGroup;
  MasterTable<MArea> m_mArea;
  MasterTable<MMap> m_mMap;
  MasterTable<MMainMission> m_mMainMission;
  MasterTable<MEvent, MSchoolEventLayout> m_mEvent;
  MasterTable<MFever> m_mFever;
  MasterTable<MAppointment> m_mAppointment;
  MasterTable<MChatDetail> m_mChatDetail;
  MasterTable<MAppointmentClearAnimation> m_mAppointmentClearAnimation;
  MasterTable<MAppointmentTime> m_mAppointmentTime;
  MasterTable<MSerif> m_mSerif;
  MasterTable<MAppointmentReward> m_mAppointmentReward;
  MasterTable<MChatAnimation> m_mChatAnimation;
  MasterTable<MChatAppointment> m_mChatAppointment;
  MasterTable<MRookieDailyNovel> m_mRookieDailyNovel;
};

}  // namespace Data
