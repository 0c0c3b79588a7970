// @file Holder of the school tables: maps, places, weather, time zones, missions, chats, appointments, daily novels and a copy of the events.
#include "data/master/school/MSchoolData.h"

namespace Data {

void MSchoolData::clearMasterData() {
  m_mCharacterMissionOccurrenceCondition.clear();
  m_mNormalTimeZone.clear();
  m_mEventMissionOccurrenceCondition.clear();
  m_mCharacterMissionWeather.clear();
  m_mCharacterMissionClearCondition.clear();
  m_mCharacterMission.clear();
  m_mEventMission.clear();
  m_mMissionConditionType.clear();
  m_mDailyNovel.clear();
  m_mChat.clear();
  m_mEventMissionClearCondition.clear();
  m_mEventTimeZone.clear();
  m_mMapBordMessage.clear();
  m_mMapWeather.clear();
  m_mMissionReward.clear();
  m_mPlace.clear();
  m_mMainMissionCondition.clear();
  m_mWeather.clear();
  m_mDailyMissionCondition.clear();
  m_mDailyMission.clear();
  m_mChatGroup.clear();
  m_mArea.clear();
  m_mMap.clear();
  m_mMainMission.clear();
  m_mEvent.clear();
  m_mFever.clear();
  m_mAppointment.clear();
  m_mChatDetail.clear();
  m_mAppointmentClearAnimation.clear();
  m_mAppointmentTime.clear();
  m_mSerif.clear();
  m_mAppointmentReward.clear();
  m_mChatAnimation.clear();
  m_mChatAppointment.clear();
  m_mRookieDailyNovel.clear();
}

void MSchoolData::loadMasterData() {
  clearMasterData();
  m_mCharacterMissionOccurrenceCondition.load();
  m_mNormalTimeZone.load();
  m_mEventMissionOccurrenceCondition.load();
  m_mCharacterMissionWeather.load();
  m_mCharacterMissionClearCondition.load();
  m_mCharacterMission.load();
  m_mEventMission.load();
  m_mMissionConditionType.load();
  m_mDailyNovel.load();
  m_mChat.load();
  m_mEventMissionClearCondition.load();
  m_mEventTimeZone.load();
  m_mMapBordMessage.load();
  m_mMapWeather.load();
  m_mMissionReward.load();
  m_mPlace.load();
  m_mMainMissionCondition.load();
  m_mWeather.load();
  m_mDailyMissionCondition.load();
  m_mDailyMission.load();
  m_mChatGroup.load();
  m_mArea.load();
  m_mMap.load();
  m_mMainMission.load();
  m_mEvent.load();
  m_mAppointment.load();
  m_mChatDetail.load();
  m_mAppointmentClearAnimation.load();
  m_mAppointmentTime.load();
  m_mSerif.load();
  m_mAppointmentReward.load();
  m_mChatAnimation.load();
  m_mChatAppointment.load();
  m_mRookieDailyNovel.load();
}

}  // namespace Data
