// @file Holder of the school tables: maps, places, weather, time zones, missions, chats, appointments, daily novels and a copy of the events.
#include "data/master/school/MSchoolData.h"

namespace Data {

MSchoolData::MSchoolData() = default;
MSchoolData::~MSchoolData() = default;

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

void MSchoolData::loadMCharacterMissionOccurrenceCondition() { m_mCharacterMissionOccurrenceCondition.load(); }
void MSchoolData::loadCheckMCharacterMissionOccurrenceCondition() { m_mCharacterMissionOccurrenceCondition.loadCheck(); }
std::vector<MCharacterMissionOccurrenceCondition*> MSchoolData::getMCharacterMissionOccurrenceConditionListAll() { return m_mCharacterMissionOccurrenceCondition.listAll(); }
void MSchoolData::setMCharacterMissionOccurrenceCondition(const MCharacterMissionOccurrenceCondition& row) { m_mCharacterMissionOccurrenceCondition.set(row); }
void MSchoolData::loadMNormalTimeZone() { m_mNormalTimeZone.load(); }
void MSchoolData::loadCheckMNormalTimeZone() { m_mNormalTimeZone.loadCheck(); }
std::vector<MNormalTimeZone*> MSchoolData::getMNormalTimeZoneListAll() { return m_mNormalTimeZone.listAll(); }
void MSchoolData::setMNormalTimeZone(const MNormalTimeZone& row) { m_mNormalTimeZone.set(row); }
void MSchoolData::loadMEventMissionOccurrenceCondition() { m_mEventMissionOccurrenceCondition.load(); }
void MSchoolData::loadCheckMEventMissionOccurrenceCondition() { m_mEventMissionOccurrenceCondition.loadCheck(); }
std::vector<MEventMissionOccurrenceCondition*> MSchoolData::getMEventMissionOccurrenceConditionListAll() { return m_mEventMissionOccurrenceCondition.listAll(); }
void MSchoolData::setMEventMissionOccurrenceCondition(const MEventMissionOccurrenceCondition& row) { m_mEventMissionOccurrenceCondition.set(row); }
void MSchoolData::loadMCharacterMissionWeather() { m_mCharacterMissionWeather.load(); }
void MSchoolData::loadCheckMCharacterMissionWeather() { m_mCharacterMissionWeather.loadCheck(); }
std::vector<MCharacterMissionWeather*> MSchoolData::getMCharacterMissionWeatherListAll() { return m_mCharacterMissionWeather.listAll(); }
void MSchoolData::setMCharacterMissionWeather(const MCharacterMissionWeather& row) { m_mCharacterMissionWeather.set(row); }
void MSchoolData::loadMCharacterMissionClearCondition() { m_mCharacterMissionClearCondition.load(); }
void MSchoolData::loadCheckMCharacterMissionClearCondition() { m_mCharacterMissionClearCondition.loadCheck(); }
std::vector<MCharacterMissionClearCondition*> MSchoolData::getMCharacterMissionClearConditionListAll() { return m_mCharacterMissionClearCondition.listAll(); }
void MSchoolData::setMCharacterMissionClearCondition(const MCharacterMissionClearCondition& row) { m_mCharacterMissionClearCondition.set(row); }
void MSchoolData::loadMCharacterMission() { m_mCharacterMission.load(); }
void MSchoolData::loadCheckMCharacterMission() { m_mCharacterMission.loadCheck(); }
std::vector<MCharacterMission*> MSchoolData::getMCharacterMissionListAll() { return m_mCharacterMission.listAll(); }
void MSchoolData::setMCharacterMission(const MCharacterMission& row) { m_mCharacterMission.set(row); }
void MSchoolData::loadMEventMission() { m_mEventMission.load(); }
void MSchoolData::loadCheckMEventMission() { m_mEventMission.loadCheck(); }
std::vector<MEventMission*> MSchoolData::getMEventMissionListAll() { return m_mEventMission.listAll(); }
void MSchoolData::setMEventMission(const MEventMission& row) { m_mEventMission.set(row); }
void MSchoolData::loadMMissionConditionType() { m_mMissionConditionType.load(); }
void MSchoolData::loadCheckMMissionConditionType() { m_mMissionConditionType.loadCheck(); }
std::vector<MMissionConditionType*> MSchoolData::getMMissionConditionTypeListAll() { return m_mMissionConditionType.listAll(); }
void MSchoolData::setMMissionConditionType(const MMissionConditionType& row) { m_mMissionConditionType.set(row); }
void MSchoolData::loadMDailyNovel() { m_mDailyNovel.load(); }
void MSchoolData::loadCheckMDailyNovel() { m_mDailyNovel.loadCheck(); }
std::vector<MDailyNovel*> MSchoolData::getMDailyNovelListAll() { return m_mDailyNovel.listAll(); }
void MSchoolData::setMDailyNovel(const MDailyNovel& row) { m_mDailyNovel.set(row); }
void MSchoolData::loadMChat() { m_mChat.load(); }
void MSchoolData::loadCheckMChat() { m_mChat.loadCheck(); }
std::vector<MChat*> MSchoolData::getMChatListAll() { return m_mChat.listAll(); }
void MSchoolData::setMChat(const MChat& row) { m_mChat.set(row); }
void MSchoolData::loadMEventMissionClearCondition() { m_mEventMissionClearCondition.load(); }
void MSchoolData::loadCheckMEventMissionClearCondition() { m_mEventMissionClearCondition.loadCheck(); }
std::vector<MEventMissionClearCondition*> MSchoolData::getMEventMissionClearConditionListAll() { return m_mEventMissionClearCondition.listAll(); }
void MSchoolData::setMEventMissionClearCondition(const MEventMissionClearCondition& row) { m_mEventMissionClearCondition.set(row); }
void MSchoolData::loadMEventTimeZone() { m_mEventTimeZone.load(); }
void MSchoolData::loadCheckMEventTimeZone() { m_mEventTimeZone.loadCheck(); }
std::vector<MEventTimeZone*> MSchoolData::getMEventTimeZoneListAll() { return m_mEventTimeZone.listAll(); }
void MSchoolData::setMEventTimeZone(const MEventTimeZone& row) { m_mEventTimeZone.set(row); }
void MSchoolData::loadMMapBordMessage() { m_mMapBordMessage.load(); }
void MSchoolData::loadCheckMMapBordMessage() { m_mMapBordMessage.loadCheck(); }
std::vector<MMapBordMessage*> MSchoolData::getMMapBordMessageListAll() { return m_mMapBordMessage.listAll(); }
void MSchoolData::setMMapBordMessage(const MMapBordMessage& row) { m_mMapBordMessage.set(row); }
void MSchoolData::loadMMapWeather() { m_mMapWeather.load(); }
void MSchoolData::loadCheckMMapWeather() { m_mMapWeather.loadCheck(); }
std::vector<MMapWeather*> MSchoolData::getMMapWeatherListAll() { return m_mMapWeather.listAll(); }
void MSchoolData::setMMapWeather(const MMapWeather& row) { m_mMapWeather.set(row); }
void MSchoolData::loadMMissionReward() { m_mMissionReward.load(); }
void MSchoolData::loadCheckMMissionReward() { m_mMissionReward.loadCheck(); }
std::vector<MMissionReward*> MSchoolData::getMMissionRewardListAll() { return m_mMissionReward.listAll(); }
void MSchoolData::setMMissionReward(const MMissionReward& row) { m_mMissionReward.set(row); }
void MSchoolData::loadMPlace() { m_mPlace.load(); }
void MSchoolData::loadCheckMPlace() { m_mPlace.loadCheck(); }
std::vector<MPlace*> MSchoolData::getMPlaceListAll() { return m_mPlace.listAll(); }
void MSchoolData::setMPlace(const MPlace& row) { m_mPlace.set(row); }
void MSchoolData::loadMMainMissionCondition() { m_mMainMissionCondition.load(); }
void MSchoolData::loadCheckMMainMissionCondition() { m_mMainMissionCondition.loadCheck(); }
std::vector<MMainMissionCondition*> MSchoolData::getMMainMissionConditionListAll() { return m_mMainMissionCondition.listAll(); }
void MSchoolData::setMMainMissionCondition(const MMainMissionCondition& row) { m_mMainMissionCondition.set(row); }
void MSchoolData::loadMWeather() { m_mWeather.load(); }
void MSchoolData::loadCheckMWeather() { m_mWeather.loadCheck(); }
std::vector<MWeather*> MSchoolData::getMWeatherListAll() { return m_mWeather.listAll(); }
void MSchoolData::setMWeather(const MWeather& row) { m_mWeather.set(row); }
void MSchoolData::loadMDailyMissionCondition() { m_mDailyMissionCondition.load(); }
void MSchoolData::loadCheckMDailyMissionCondition() { m_mDailyMissionCondition.loadCheck(); }
std::vector<MDailyMissionCondition*> MSchoolData::getMDailyMissionConditionListAll() { return m_mDailyMissionCondition.listAll(); }
void MSchoolData::setMDailyMissionCondition(const MDailyMissionCondition& row) { m_mDailyMissionCondition.set(row); }
void MSchoolData::loadMDailyMission() { m_mDailyMission.load(); }
void MSchoolData::loadCheckMDailyMission() { m_mDailyMission.loadCheck(); }
std::vector<MDailyMission*> MSchoolData::getMDailyMissionListAll() { return m_mDailyMission.listAll(); }
void MSchoolData::setMDailyMission(const MDailyMission& row) { m_mDailyMission.set(row); }
void MSchoolData::loadMChatGroup() { m_mChatGroup.load(); }
void MSchoolData::loadCheckMChatGroup() { m_mChatGroup.loadCheck(); }
std::vector<MChatGroup*> MSchoolData::getMChatGroupListAll() { return m_mChatGroup.listAll(); }
void MSchoolData::setMChatGroup(const MChatGroup& row) { m_mChatGroup.set(row); }
void MSchoolData::loadMArea() { m_mArea.load(); }
void MSchoolData::loadCheckMArea() { m_mArea.loadCheck(); }
std::vector<MArea*> MSchoolData::getMAreaListAll() { return m_mArea.listAll(); }
void MSchoolData::setMArea(const MArea& row) { m_mArea.set(row); }
void MSchoolData::loadMMap() { m_mMap.load(); }
void MSchoolData::loadCheckMMap() { m_mMap.loadCheck(); }
std::vector<MMap*> MSchoolData::getMMapListAll() { return m_mMap.listAll(); }
void MSchoolData::setMMap(const MMap& row) { m_mMap.set(row); }
void MSchoolData::loadMMainMission() { m_mMainMission.load(); }
void MSchoolData::loadCheckMMainMission() { m_mMainMission.loadCheck(); }
std::vector<MMainMission*> MSchoolData::getMMainMissionListAll() { return m_mMainMission.listAll(); }
void MSchoolData::setMMainMission(const MMainMission& row) { m_mMainMission.set(row); }
void MSchoolData::loadMEvent() { m_mEvent.load(); }
void MSchoolData::loadCheckMEvent() { m_mEvent.loadCheck(); }
std::vector<MEvent*> MSchoolData::getMEventListAll() { return m_mEvent.listAll(); }
void MSchoolData::setMEvent(const MEvent& row) { m_mEvent.set(row); }
void MSchoolData::loadMFever() { m_mFever.load(); }
void MSchoolData::loadCheckMFever() { m_mFever.loadCheck(); }
std::vector<MFever*> MSchoolData::getMFeverListAll() { return m_mFever.listAll(); }
void MSchoolData::setMFever(const MFever& row) { m_mFever.set(row); }
void MSchoolData::loadMAppointment() { m_mAppointment.load(); }
void MSchoolData::loadCheckMAppointment() { m_mAppointment.loadCheck(); }
std::vector<MAppointment*> MSchoolData::getMAppointmentListAll() { return m_mAppointment.listAll(); }
void MSchoolData::setMAppointment(const MAppointment& row) { m_mAppointment.set(row); }
void MSchoolData::loadMChatDetail() { m_mChatDetail.load(); }
void MSchoolData::loadCheckMChatDetail() { m_mChatDetail.loadCheck(); }
std::vector<MChatDetail*> MSchoolData::getMChatDetailListAll() { return m_mChatDetail.listAll(); }
void MSchoolData::setMChatDetail(const MChatDetail& row) { m_mChatDetail.set(row); }
void MSchoolData::loadMAppointmentClearAnimation() { m_mAppointmentClearAnimation.load(); }
void MSchoolData::loadCheckMAppointmentClearAnimation() { m_mAppointmentClearAnimation.loadCheck(); }
std::vector<MAppointmentClearAnimation*> MSchoolData::getMAppointmentClearAnimationListAll() { return m_mAppointmentClearAnimation.listAll(); }
void MSchoolData::setMAppointmentClearAnimation(const MAppointmentClearAnimation& row) { m_mAppointmentClearAnimation.set(row); }
void MSchoolData::loadMAppointmentTime() { m_mAppointmentTime.load(); }
void MSchoolData::loadCheckMAppointmentTime() { m_mAppointmentTime.loadCheck(); }
std::vector<MAppointmentTime*> MSchoolData::getMAppointmentTimeListAll() { return m_mAppointmentTime.listAll(); }
void MSchoolData::setMAppointmentTime(const MAppointmentTime& row) { m_mAppointmentTime.set(row); }
void MSchoolData::loadMSerif() { m_mSerif.load(); }
void MSchoolData::loadCheckMSerif() { m_mSerif.loadCheck(); }
std::vector<MSerif*> MSchoolData::getMSerifListAll() { return m_mSerif.listAll(); }
void MSchoolData::setMSerif(const MSerif& row) { m_mSerif.set(row); }
void MSchoolData::loadMAppointmentReward() { m_mAppointmentReward.load(); }
void MSchoolData::loadCheckMAppointmentReward() { m_mAppointmentReward.loadCheck(); }
std::vector<MAppointmentReward*> MSchoolData::getMAppointmentRewardListAll() { return m_mAppointmentReward.listAll(); }
void MSchoolData::setMAppointmentReward(const MAppointmentReward& row) { m_mAppointmentReward.set(row); }
void MSchoolData::loadMChatAnimation() { m_mChatAnimation.load(); }
void MSchoolData::loadCheckMChatAnimation() { m_mChatAnimation.loadCheck(); }
std::vector<MChatAnimation*> MSchoolData::getMChatAnimationListAll() { return m_mChatAnimation.listAll(); }
void MSchoolData::setMChatAnimation(const MChatAnimation& row) { m_mChatAnimation.set(row); }
void MSchoolData::loadMChatAppointment() { m_mChatAppointment.load(); }
void MSchoolData::loadCheckMChatAppointment() { m_mChatAppointment.loadCheck(); }
std::vector<MChatAppointment*> MSchoolData::getMChatAppointmentListAll() { return m_mChatAppointment.listAll(); }
void MSchoolData::setMChatAppointment(const MChatAppointment& row) { m_mChatAppointment.set(row); }
void MSchoolData::loadMRookieDailyNovel() { m_mRookieDailyNovel.load(); }
void MSchoolData::loadCheckMRookieDailyNovel() { m_mRookieDailyNovel.loadCheck(); }
std::vector<MRookieDailyNovel*> MSchoolData::getMRookieDailyNovelListAll() { return m_mRookieDailyNovel.listAll(); }
void MSchoolData::setMRookieDailyNovel(const MRookieDailyNovel& row) { m_mRookieDailyNovel.set(row); }

}  // namespace Data
