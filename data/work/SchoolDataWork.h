// @file Facade of the school map: time zones, maps, areas, places, weather, board messages, chats, appointments, missions and daily stories.
#pragma once

#include <vector>

#include "data/master/school/MAppointment.h"
#include "data/master/school/MAppointmentClearAnimation.h"
#include "data/master/school/MAppointmentReward.h"
#include "data/master/school/MAppointmentTime.h"
#include "data/master/school/MArea.h"
#include "data/master/school/MCharacterMission.h"
#include "data/master/school/MCharacterMissionClearCondition.h"
#include "data/master/school/MCharacterMissionOccurrenceCondition.h"
#include "data/master/school/MCharacterMissionWeather.h"
#include "data/master/school/MChat.h"
#include "data/master/school/MChatAnimation.h"
#include "data/master/school/MChatAppointment.h"
#include "data/master/school/MChatDetail.h"
#include "data/master/school/MChatGroup.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MDailyMissionCondition.h"
#include "data/master/school/MDailyNovel.h"
#include "data/master/school/MEventMission.h"
#include "data/master/school/MEventMissionClearCondition.h"
#include "data/master/school/MEventMissionOccurrenceCondition.h"
#include "data/master/school/MEventTimeZone.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/school/MMap.h"
#include "data/master/school/MMapBordMessage.h"
#include "data/master/school/MMapWeather.h"
#include "data/master/school/MMissionConditionType.h"
#include "data/master/school/MMissionReward.h"
#include "data/master/school/MNormalTimeZone.h"
#include "data/master/school/MPlace.h"
#include "data/master/school/MRookieDailyNovel.h"
#include "data/master/school/MSerif.h"
#include "data/master/school/MWeather.h"
#include "data/user/IUserCharacterMission.h"
#include "data/user/IUserCharacterMissionDetail.h"
#include "data/user/IUserDailyMission.h"
#include "data/user/IUserDailyMissionDetail.h"
#include "data/user/IUserEventMission.h"
#include "data/user/IUserEventMissionDetail.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"

namespace Data {

class IUserSchoolData;
class MSchoolData;

// Built on the caller's stack for each query; holds nothing. Lookups copy the first match into
// the caller's record and answer whether one was found (the record is untouched on a miss);
// list queries answer copies in the holder's order.
//
// Times. The map, area, chat and mission windows convert their date texts with the clock's
// UTC conversion (ZelvothTime::getTimeFromAPIFormatUTC) and compare them with the time given;
// the daily-story lookup by time converts in Japan time. Daily windows compare the Japan time of
// day of the time with that of the row's bounds, both included, over midnight when the start is
// the greater (ZelvothTime::inDailyWindowOfRow).
class SchoolDataWork {
 public:
  SchoolDataWork() = default;
  virtual ~SchoolDataWork() = default;

  // Every school master table, then the player's mission tables.
  void loadMasterData();
  void clearUserData();

  // In-memory upserts, passed on to the school holder or the mission table set.
  void setMArea(const MArea& row);
  void setMAppointment(const MAppointment& row);
  void setMAppointmentClearAnimation(const MAppointmentClearAnimation& row);
  void setMAppointmentReward(const MAppointmentReward& row);
  void setMAppointmentTime(const MAppointmentTime& row);
  void setMCharacterMission(const MCharacterMission& row);
  void setMCharacterMissionClearCondition(const MCharacterMissionClearCondition& row);
  void setMCharacterMissionOccurrenceCondition(const MCharacterMissionOccurrenceCondition& row);
  void setMCharacterMissionWeather(const MCharacterMissionWeather& row);
  void setMChat(const MChat& row);
  void setMChatAnimation(const MChatAnimation& row);
  void setMChatAppointment(const MChatAppointment& row);
  void setMChatDetail(const MChatDetail& row);
  void setMChatGroup(const MChatGroup& row);
  void setMDailyMission(const MDailyMission& row);
  void setMDailyMissionCondition(const MDailyMissionCondition& row);
  void setMDailyNovel(const MDailyNovel& row);
  void setMEventMission(const MEventMission& row);
  void setMEventMissionClearCondition(const MEventMissionClearCondition& row);
  void setMEventMissionOccurrenceCondition(const MEventMissionOccurrenceCondition& row);
  void setMEventTimeZone(const MEventTimeZone& row);
  void setMMainMission(const MMainMission& row);
  void setMMainMissionCondition(const MMainMissionCondition& row);
  void setMMap(const MMap& row);
  void setMMapBordMessage(const MMapBordMessage& row);
  void setMMapWeather(const MMapWeather& row);
  void setMMissionConditionType(const MMissionConditionType& row);
  void setMMissionReward(const MMissionReward& row);
  void setMNormalTimeZone(const MNormalTimeZone& row);
  void setMPlace(const MPlace& row);
  void setMRookieDailyNovel(const MRookieDailyNovel& row);
  void setMSerif(const MSerif& row);
  void setMWeather(const MWeather& row);
  void setIUserCharacterMission(const IUserCharacterMission& row);
  void setIUserCharacterMissionDetail(const IUserCharacterMissionDetail& row);
  void setIUserDailyMission(const IUserDailyMission& row);
  void setIUserDailyMissionDetail(const IUserDailyMissionDetail& row);
  void setIUserEventMission(const IUserEventMission& row);
  void setIUserEventMissionDetail(const IUserEventMissionDetail& row);
  void setIUserMainMission(const IUserMainMission& row);
  void setIUserMainMissionDetail(const IUserMainMissionDetail& row);

  // ---- time zones, maps, areas, places, weather, board messages
  bool getMNormalTimeZone(MNormalTimeZone* out, int normalTimeZoneId);
  bool getMEventTimeZone(MEventTimeZone* out, int eventTimeZoneId);
  bool getMMap(MMap* out, int mapId);
  bool getMArea(MArea* out, int areaId);
  bool getMPlace(MPlace* out, int placeId);
  bool getMWeather(MWeather* out, int weatherId);
  bool getMMapBordMessage(MMapBordMessage* out, int messageId);
  // The weather of a map on a day (`targetDate` in UTC equal to `date`) and time zone.
  bool getMMapWeather(MMapWeather* out, int mapId, long date, int timeZoneType, int timeZoneId);

  // Normal time zones in use whose daily window holds the time.
  std::vector<MNormalTimeZone> getNormalTimeZone(long time);
  // Event time zones in use whose dates and daily window hold the time.
  std::vector<MEventTimeZone> getEventTimeZone(long time);
  std::vector<MMap> getMap(long time);
  std::vector<MArea> getArea(int mapId);
  std::vector<MPlace> getPlace(int areaId);
  // One weather per animation path, the first of each.
  std::vector<MWeather> getWeatherList();
  std::vector<MMapBordMessage> getBordMessage(long time);
  // The place shown left or right of a place in its area, wrapping at the ends; 0 when the
  // place is unknown or no place stands there.
  int getLeftPlaceId(int areaId, int placeId);
  int getRightPlaceId(int areaId, int placeId);

  // ---- chats and appointments
  bool getMChatGroup(MChatGroup* out, int chatGroupId);
  bool getMChat(MChat* out, int chatId);
  bool getMChatDetail(MChatDetail* out, int chatId, int startTime);
  // The chat's first row whose daily window holds the time.
  bool getMChatDetailInTime(MChatDetail* out, int chatId, long time);
  bool getMChatAppointment(MChatAppointment* out, int chatId, int startTime);
  bool getMChatAppointmentInTime(MChatAppointment* out, int chatId, long time);
  bool getMChatAnimation(MChatAnimation* out, int chatAnimationGroupId, int internalNumber);
  bool getMSerif(MSerif* out, int serifGroupId, int internalNumber);
  bool getMAppointment(MAppointment* out, int appointmentId);
  bool getMAppointmentTime(MAppointmentTime* out, int appointmentTimeId);
  bool getMAppointmentReward(MAppointmentReward* out, int appointmentRewardGroupId, int appointmentTimeId);
  bool getMAppointmentClearAnimation(MAppointmentClearAnimation* out, int appointmentId, int elapsedMinute);

  std::vector<MChatGroup> getEnableMChatGroupList(long time);
  std::vector<MChatAnimation> getMChatAnimationListFromAnimatinoGroupId(int chatAnimationGroupId);
  std::vector<MSerif> getMSerifListFromSerifGroupId(int serifGroupId);
  // The chats of the day in the time zone: those of the groups offered at the time whose number
  // is `internalNumber`, or, for 0, the day's number (day count of the time modulo the first
  // offered group's chat count, plus 1).
  std::vector<MChat> getEnableMChatList(long time, int normalTimeZoneId, int internalNumber);
  // How many distinct chat numbers the group's chats have.
  int getChatInternalNumber(int chatGroupId);

  // Strict orders for the callers' sorts: appointment times by ascending id, clear animations
  // from the longest elapsed time down (both compared unsigned).
  static bool appointTimeListSort(const MAppointmentTime& first, const MAppointmentTime& second);
  static bool appointmentClearAnimationListSort(const MAppointmentClearAnimation& first,
                                                const MAppointmentClearAnimation& second);

  // ---- missions and daily stories
  bool getMCharacterMission(MCharacterMission* out, int characterMissionId);
  bool getMCharacterMissionOccurrenceCondition(MCharacterMissionOccurrenceCondition* out, int characterMissionId,
                                               int characterMissionOccurrenceConditionId);
  bool getMCharacterMissionWeather(MCharacterMissionWeather* out, int characterMissionId, int weatherId);
  bool getMCharacterMissionClearCondition(MCharacterMissionClearCondition* out, int characterMissionId,
                                          int characterMissionClearConditionId);
  bool getMEventMission(MEventMission* out, int eventMissionId);
  bool getMEventMissionOccurrenceCondition(MEventMissionOccurrenceCondition* out, int eventMissionId,
                                           int eventMissionOccurrenceConditionId);
  bool getMEventMissionClearCondition(MEventMissionClearCondition* out, int eventMissionId,
                                      int eventMissionClearConditionId);
  bool getMMainMission(MMainMission* out, int mainMissionId);
  bool getMMainMissionCondition(MMainMissionCondition* out, int mainMissionId, int mainMissionConditionId);
  bool getMDailyMission(MDailyMission* out, int dailyMissionId);
  bool getMDailyMissionCondition(MDailyMissionCondition* out, int dailyMissionId, int dailyMissionConditionId);
  bool getMMissionConditionType(MMissionConditionType* out, int missionConditionType);
  bool getMMissionReward(MMissionReward* out, int missionType, int missionId, int internalNumber);
  // By the whole text, byte for byte; a null text finds nothing.
  bool getMDailyNovel(MDailyNovel* out, const char* targetDate);
  // By the day's time: `targetDate` in Japan time equal to `time`.
  bool getMDailyNovel(MDailyNovel* out, long time);
  bool getMRookieDailyNovel(MRookieDailyNovel* out, int accessDayNo);

  bool getIUserCharacterMission(IUserCharacterMission* out, int userId, int characterMissionId);
  bool getIUserCharacterMissionDetail(IUserCharacterMissionDetail* out, int userId, int characterMissionId,
                                      int characterMissionClearConditionId);
  bool getIUserEventMission(IUserEventMission* out, int userId, int eventMissionId);
  bool getIUserEventMissionDetail(IUserEventMissionDetail* out, int userId, int eventMissionId,
                                  int eventMissionClearConditionId);
  bool getIUserMainMission(IUserMainMission* out, int userId, int mainMissionId);
  bool getIUserMainMissionDetail(IUserMainMissionDetail* out, int userId, int mainMissionId,
                                 int mainMissionConditionId);
  bool getIUserDailyMission(IUserDailyMission* out, int userId, int dailyMissionId);
  bool getIUserDailyMissionDetail(IUserDailyMissionDetail* out, int userId, int dailyMissionId,
                                  int dailyMissionConditionId);

  // Character and main missions whose opening time (in UTC) the game clock has reached.
  std::vector<MCharacterMission> getCharaMission();
  std::vector<MCharacterMission> getMCharacterMissionListFromCharacterId(int characterId);
  std::vector<MCharacterMissionOccurrenceCondition> getCharacterMissionOccurrenceConditionList(int characterMissionId);
  std::vector<MEventMission> getEventMission();
  std::vector<MEventMission> getMEventMissionListFromCharacterId(int characterId);
  std::vector<MMainMission> getMainMission();
  std::vector<MDailyMission> getDailyMission(long time);
  // By the day of the week alone, whatever the dates.
  std::vector<MDailyMission> getDailyMissionListFromWeek(int dayOfWeek);
  std::vector<MDailyMissionCondition> getMDailyMissionConditionList(int dailyMissionId);
  // The stories of the story day that holds the time: [T + 4 h, T + 28 h) of the UTC `targetDate`.
  std::vector<MDailyNovel> getDailyNovel(long time);

  // ---- every row of a table
  std::vector<MArea> getMAreaListAll();
  std::vector<MAppointment> getMAppointmentListAll();
  std::vector<MAppointmentClearAnimation> getMAppointmentClearAnimationListAll();
  std::vector<MAppointmentReward> getMAppointmentRewardListAll();
  std::vector<MAppointmentTime> getMAppointmentTimeListAll();
  std::vector<MCharacterMission> getMCharacterMissionListAll();
  std::vector<MCharacterMissionClearCondition> getMCharacterMissionClearConditionListAll();
  std::vector<MCharacterMissionOccurrenceCondition> getMCharacterMissionOccurrenceConditionListAll();
  std::vector<MCharacterMissionWeather> getMCharacterMissionWeatherListAll();
  std::vector<MChat> getMChatListAll();
  std::vector<MChatAnimation> getMChatAnimationListAll();
  std::vector<MChatAppointment> getMChatAppointmentListAll();
  std::vector<MChatDetail> getMChatDetailListAll();
  std::vector<MChatGroup> getMChatGroupListAll();
  std::vector<MDailyMission> getMDailyMissionListAll();
  std::vector<MDailyMissionCondition> getMDailyMissionConditionListAll();
  std::vector<MDailyNovel> getMDailyNovelListAll();
  std::vector<MEventMission> getMEventMissionListAll();
  std::vector<MEventMissionClearCondition> getMEventMissionClearConditionListAll();
  std::vector<MEventMissionOccurrenceCondition> getMEventMissionOccurrenceConditionListAll();
  std::vector<MEventTimeZone> getMEventTimeZoneListAll();
  std::vector<MMainMission> getMMainMissionListAll();
  std::vector<MMainMissionCondition> getMMainMissionConditionListAll();
  std::vector<MMap> getMMapListAll();
  std::vector<MMapBordMessage> getMMapBordMessageListAll();
  std::vector<MMapWeather> getMMapWeatherListAll();
  std::vector<MMissionConditionType> getMMissionConditionTypeListAll();
  std::vector<MMissionReward> getMMissionRewardListAll();
  std::vector<MNormalTimeZone> getMNormalTimeZoneListAll();
  std::vector<MPlace> getMPlaceListAll();
  std::vector<MRookieDailyNovel> getMRookieDailyNovelListAll();
  std::vector<MSerif> getMSerifListAll();
  std::vector<MWeather> getMWeatherListAll();
  std::vector<IUserCharacterMission> getIUserCharacterMissionListAll();
  std::vector<IUserCharacterMissionDetail> getIUserCharacterMissionDetailListAll();
  std::vector<IUserDailyMission> getIUserDailyMissionListAll();
  std::vector<IUserDailyMissionDetail> getIUserDailyMissionDetailListAll();
  std::vector<IUserEventMission> getIUserEventMissionListAll();
  std::vector<IUserEventMissionDetail> getIUserEventMissionDetailListAll();
  std::vector<IUserMainMission> getIUserMainMissionListAll();
  std::vector<IUserMainMissionDetail> getIUserMainMissionDetailListAll();

 private:
  static MSchoolData* holder();
  static IUserSchoolData* user();
};

}  // namespace Data
