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
  // Private holders, such as those of the album work, are made through this same constructor. Each
  // gets its own set of table members, so setting or clearing rows in one holder leaves the rows
  // of the others as they were.
  MSchoolData();
  // Virtual, so an object of a derived class can be deleted through an `MSchoolData` pointer. The
  // methods below are not virtual: a call through such a pointer runs the version declared here,
  // whatever the derived class adds under the same name.
  virtual ~MSchoolData();
  // The tables delete their rows on a clear, so two holders with the same row pointers would each
  // try to delete them. With copying deleted and a destructor declared, no move is generated
  // either: pass a holder by reference or pointer, and don't keep it by value in a growing
  // `std::vector`.
  MSchoolData(const MSchoolData&) = delete;
  MSchoolData& operator=(const MSchoolData&) = delete;

  // First of the sets of four that repeat for each table: load, check, list and set, all working
  // on the one member named after the row type. A load returns nothing, so its outcome can only be
  // seen in the rows that the list method gives afterwards.
  void loadMCharacterMissionOccurrenceCondition();
  // Returns nothing, so the caller can't tell from the call whether rows were loaded by it or were
  // there before.
  void loadCheckMCharacterMissionOccurrenceCondition();
  // The vector is returned by value, so a caller may sort or filter it without touching the table.
  // The elements are pointers to non-const rows: a write through one changes what later readers
  // see. Don't keep them across `clearMasterData` or `loadMasterData`, since both delete the rows
  // and leave the old pointers dangling.
  std::vector<MCharacterMissionOccurrenceCondition*> getMCharacterMissionOccurrenceConditionListAll();
  // Takes the row by const reference and returns nothing, so the caller's object is unchanged and
  // a row with the same key is not reported.
  void setMCharacterMissionOccurrenceCondition(const MCharacterMissionOccurrenceCondition& row);

  void loadMNormalTimeZone();
  void loadCheckMNormalTimeZone();
  std::vector<MNormalTimeZone*> getMNormalTimeZoneListAll();
  void setMNormalTimeZone(const MNormalTimeZone& row);

  void loadMEventMissionOccurrenceCondition();
  void loadCheckMEventMissionOccurrenceCondition();
  std::vector<MEventMissionOccurrenceCondition*> getMEventMissionOccurrenceConditionListAll();
  void setMEventMissionOccurrenceCondition(const MEventMissionOccurrenceCondition& row);

  void loadMCharacterMissionWeather();
  void loadCheckMCharacterMissionWeather();
  std::vector<MCharacterMissionWeather*> getMCharacterMissionWeatherListAll();
  void setMCharacterMissionWeather(const MCharacterMissionWeather& row);

  void loadMCharacterMissionClearCondition();
  void loadCheckMCharacterMissionClearCondition();
  std::vector<MCharacterMissionClearCondition*> getMCharacterMissionClearConditionListAll();
  void setMCharacterMissionClearCondition(const MCharacterMissionClearCondition& row);

  void loadMCharacterMission();
  void loadCheckMCharacterMission();
  std::vector<MCharacterMission*> getMCharacterMissionListAll();
  void setMCharacterMission(const MCharacterMission& row);

  void loadMEventMission();
  void loadCheckMEventMission();
  std::vector<MEventMission*> getMEventMissionListAll();
  void setMEventMission(const MEventMission& row);

  void loadMMissionConditionType();
  void loadCheckMMissionConditionType();
  std::vector<MMissionConditionType*> getMMissionConditionTypeListAll();
  void setMMissionConditionType(const MMissionConditionType& row);

  void loadMDailyNovel();
  void loadCheckMDailyNovel();
  std::vector<MDailyNovel*> getMDailyNovelListAll();
  void setMDailyNovel(const MDailyNovel& row);

  void loadMChat();
  void loadCheckMChat();
  std::vector<MChat*> getMChatListAll();
  void setMChat(const MChat& row);

  void loadMEventMissionClearCondition();
  void loadCheckMEventMissionClearCondition();
  std::vector<MEventMissionClearCondition*> getMEventMissionClearConditionListAll();
  void setMEventMissionClearCondition(const MEventMissionClearCondition& row);

  // Event time zones have a row type and table of their own, so a caller that needs these and the
  // normal ones has to read both lists.
  void loadMEventTimeZone();
  void loadCheckMEventTimeZone();
  std::vector<MEventTimeZone*> getMEventTimeZoneListAll();
  void setMEventTimeZone(const MEventTimeZone& row);

  void loadMMapBordMessage();
  void loadCheckMMapBordMessage();
  std::vector<MMapBordMessage*> getMMapBordMessageListAll();
  void setMMapBordMessage(const MMapBordMessage& row);

  void loadMMapWeather();
  void loadCheckMMapWeather();
  std::vector<MMapWeather*> getMMapWeatherListAll();
  void setMMapWeather(const MMapWeather& row);

  void loadMMissionReward();
  void loadCheckMMissionReward();
  std::vector<MMissionReward*> getMMissionRewardListAll();
  void setMMissionReward(const MMissionReward& row);

  void loadMPlace();
  void loadCheckMPlace();
  std::vector<MPlace*> getMPlaceListAll();
  void setMPlace(const MPlace& row);

  void loadMMainMissionCondition();
  void loadCheckMMainMissionCondition();
  std::vector<MMainMissionCondition*> getMMainMissionConditionListAll();
  void setMMainMissionCondition(const MMainMissionCondition& row);

  void loadMWeather();
  void loadCheckMWeather();
  std::vector<MWeather*> getMWeatherListAll();
  void setMWeather(const MWeather& row);

  void loadMDailyMissionCondition();
  void loadCheckMDailyMissionCondition();
  std::vector<MDailyMissionCondition*> getMDailyMissionConditionListAll();
  void setMDailyMissionCondition(const MDailyMissionCondition& row);

  void loadMDailyMission();
  void loadCheckMDailyMission();
  std::vector<MDailyMission*> getMDailyMissionListAll();
  void setMDailyMission(const MDailyMission& row);

  void loadMChatGroup();
  void loadCheckMChatGroup();
  std::vector<MChatGroup*> getMChatGroupListAll();
  void setMChatGroup(const MChatGroup& row);

  void loadMArea();
  void loadCheckMArea();
  std::vector<MArea*> getMAreaListAll();
  void setMArea(const MArea& row);

  void loadMMap();
  void loadCheckMMap();
  std::vector<MMap*> getMMapListAll();
  void setMMap(const MMap& row);

  void loadMMainMission();
  void loadCheckMMainMission();
  std::vector<MMainMission*> getMMainMissionListAll();
  void setMMainMission(const MMainMission& row);

  // `MEvent` has no include of its own in this header; it comes in with MSchoolEventLayout.h.
  // Taking that include away would break these four methods as well as the member that names the
  // layout.
  void loadMEvent();
  void loadCheckMEvent();
  // Code that tests `roundFlg` on rows read through this layout takes the zero branch for each
  // event, even where the event holder's row for the same event has 1. Read that flag from the
  // event holder instead.
  std::vector<MEvent*> getMEventListAll();
  void setMEvent(const MEvent& row);

  // Loads the fever periods at once, for a caller that doesn't want to wait for the first read, as
  // `loadMasterData` leaves this table out.
  void loadMFever();
  void loadCheckMFever();
  // The first read after a full reload is slower than the later ones. For example, after a list
  // call, then `loadMasterData`, the old fever rows are deleted and none are loaded in their
  // place; the next list call loads them again and gives new pointers.
  std::vector<MFever*> getMFeverListAll();
  void setMFever(const MFever& row);

  void loadMAppointment();
  void loadCheckMAppointment();
  std::vector<MAppointment*> getMAppointmentListAll();
  void setMAppointment(const MAppointment& row);

  void loadMChatDetail();
  void loadCheckMChatDetail();
  std::vector<MChatDetail*> getMChatDetailListAll();
  void setMChatDetail(const MChatDetail& row);

  void loadMAppointmentClearAnimation();
  void loadCheckMAppointmentClearAnimation();
  std::vector<MAppointmentClearAnimation*> getMAppointmentClearAnimationListAll();
  void setMAppointmentClearAnimation(const MAppointmentClearAnimation& row);

  void loadMAppointmentTime();
  void loadCheckMAppointmentTime();
  std::vector<MAppointmentTime*> getMAppointmentTimeListAll();
  void setMAppointmentTime(const MAppointmentTime& row);

  void loadMSerif();
  void loadCheckMSerif();
  // Gives the rows of all groups together, so a caller after one group has to pick them by
  // `serifGroupId`.
  std::vector<MSerif*> getMSerifListAll();
  void setMSerif(const MSerif& row);

  void loadMAppointmentReward();
  void loadCheckMAppointmentReward();
  std::vector<MAppointmentReward*> getMAppointmentRewardListAll();
  void setMAppointmentReward(const MAppointmentReward& row);

  void loadMChatAnimation();
  void loadCheckMChatAnimation();
  std::vector<MChatAnimation*> getMChatAnimationListAll();
  void setMChatAnimation(const MChatAnimation& row);

  void loadMChatAppointment();
  void loadCheckMChatAppointment();
  std::vector<MChatAppointment*> getMChatAppointmentListAll();
  void setMChatAppointment(const MChatAppointment& row);

  void loadMRookieDailyNovel();
  void loadCheckMRookieDailyNovel();
  std::vector<MRookieDailyNovel*> getMRookieDailyNovelListAll();
  void setMRookieDailyNovel(const MRookieDailyNovel& row);

  // Deletes every row of every table.
  void clearMasterData();
  // clearMasterData, then loads every table but the fever periods, which load on first read.
  void loadMasterData();

 private:
  // The tables are plain members, not pointers or statics, so they live exactly as long as the
  // holder. Row pointers must not be used after the holder is gone.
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
  // Keyed by `weatherId` alone. A row holds its texts in fixed arrays, four of 256 bytes, so with
  // a 4-byte `int` it takes 4 * 256 + 4 = 1028 bytes however short the texts are.
  MasterTable<MWeather> m_mWeather;
  MasterTable<MDailyMissionCondition> m_mDailyMissionCondition;
  MasterTable<MDailyMission> m_mDailyMission;
  MasterTable<MChatGroup> m_mChatGroup;
  MasterTable<MArea> m_mArea;
  MasterTable<MMap> m_mMap;
  MasterTable<MMainMission> m_mMainMission;
  // The one table here with a second template argument. The layout keeps the event table's name
  // and query and drops one column. It passes the key columns by name because positions shift:
  // with `roundFlg` at index 2, a key column at index 5 would move to 4, and an old index would
  // point at the wrong field. The row type still has the `roundFlg` member, left at its initial 0.
  MasterTable<MEvent, MSchoolEventLayout> m_mEvent;
  // Cleared with the others but not filled with them, so being empty right after `loadMasterData`
  // is its normal state and no sign of a failed load.
  MasterTable<MFever> m_mFever;
  MasterTable<MAppointment> m_mAppointment;
  MasterTable<MChatDetail> m_mChatDetail;
  MasterTable<MAppointmentClearAnimation> m_mAppointmentClearAnimation;
  MasterTable<MAppointmentTime> m_mAppointmentTime;
  // Keyed by `serifGroupId` and then `internalNumber`, so neither is enough alone: (7, 1) and (7,
  // 2) are two lines of one group, and (8, 1) belongs to another.
  MasterTable<MSerif> m_mSerif;
  MasterTable<MAppointmentReward> m_mAppointmentReward;
  MasterTable<MChatAnimation> m_mChatAnimation;
  MasterTable<MChatAppointment> m_mChatAppointment;
  // A further table needs its four methods, a member here, and a place in both `clearMasterData`
  // and `loadMasterData`. Left out of the clear, its old rows would outlive a reload.
  MasterTable<MRookieDailyNovel> m_mRookieDailyNovel;
};

}  // namespace Data
