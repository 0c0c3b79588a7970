// @file Facade of the school map: time zones, maps, areas, places, weather, board messages, chats, appointments, missions and daily stories.
#include "data/work/SchoolDataWork.h"

#include <cstring>

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/school/MSchoolData.h"
#include "data/user/IUserSchoolData.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

namespace {

using FacadeQuery::copies;
using FacadeQuery::copyFirst;

// A story day starts four hours after its date and lasts one whole day, so every second of the
// day (03:59:59 of the next date included) belongs to exactly one story day.
constexpr long kDailyNovelStartOffset = 4 * 3600;
// 28 hours is the 4-hour start plus 24 hours, so the end of one story day meets the start of the
// next. Change both offsets together, or neighbouring days will overlap or leave a gap.
constexpr long kDailyNovelEndOffset = 28 * 3600;

// Rows keep their dates as text, so the filters below parse them anew for each row they test. The
// result is in the same unit as the `time` arguments it is compared with.
long utc(const char* text) { return ZelvothTime::getTimeFromAPIFormatUTC(text); }

// Both bounds are read with the same UTC reader, so `time` has to be on that scale too. How the
// two end points themselves are treated is decided by betweenTime.
bool withinUtc(long time, const char* start, const char* end) {
  return ZelvothTime::betweenTime(time, utc(start), utc(end));
}

// The place of the area at `position`; the last such place wins, 0 when none.
int placeAtPosition(const std::vector<MPlace>& places, unsigned int position) {
  // 0 doubles as the answer for no match, so callers cannot tell it from a place whose id is 0.
  int found = 0;
  for (const MPlace& place : places) {
    // The loop runs on after a hit, which is how a later place with the same dispNo replaces an
    // earlier one.
    if (static_cast<unsigned int>(place.dispNo) == position) found = place.placeId;
  }
  return found;
}

}  // namespace

// Fetched from the manager for each query instead of being cached here. The result is dereferenced
// without a check, so the master data manager must be ready before any method is called.
MSchoolData* SchoolDataWork::holder() { return MDataManager::sharedManager()->getMSchoolData(); }

// Counterpart of holder() for the player's mission progress, which lives in a separate manager and
// can be cleared without touching the master tables.
IUserSchoolData* SchoolDataWork::user() { return UserDataManager::sharedManager()->getUserSchoolData(); }

// Loads more than its name says: the player's school data is read as well, right after the master
// tables, so one call prepares both sources used by the queries.
void SchoolDataWork::loadMasterData() {
  holder()->loadMasterData();
  user()->loadUserData();
}

// Drops only the player's rows; areas, chats, missions and the other master tables stay loaded.
// The getIUser lookups have their rows again after loadMasterData or the setIUser methods.
void SchoolDataWork::clearUserData() { user()->clearUserData(); }

// ---- upserts

void SchoolDataWork::setMArea(const MArea& row) { holder()->setMArea(row); }
// Like the other setters here it passes the row straight to the holder and reports nothing back,
// unlike the raid facade, whose setters return true.
void SchoolDataWork::setMAppointment(const MAppointment& row) { holder()->setMAppointment(row); }
void SchoolDataWork::setMAppointmentClearAnimation(const MAppointmentClearAnimation& row) {
  holder()->setMAppointmentClearAnimation(row);
}
void SchoolDataWork::setMAppointmentReward(const MAppointmentReward& row) { holder()->setMAppointmentReward(row); }
void SchoolDataWork::setMAppointmentTime(const MAppointmentTime& row) { holder()->setMAppointmentTime(row); }
void SchoolDataWork::setMCharacterMission(const MCharacterMission& row) { holder()->setMCharacterMission(row); }
// A mission's clear conditions and its occurrence conditions are kept in separate tables with
// separate setters, so storing the mission row alone brings neither along.
void SchoolDataWork::setMCharacterMissionClearCondition(const MCharacterMissionClearCondition& row) {
  holder()->setMCharacterMissionClearCondition(row);
}
void SchoolDataWork::setMCharacterMissionOccurrenceCondition(const MCharacterMissionOccurrenceCondition& row) {
  holder()->setMCharacterMissionOccurrenceCondition(row);
}
void SchoolDataWork::setMCharacterMissionWeather(const MCharacterMissionWeather& row) {
  holder()->setMCharacterMissionWeather(row);
}
void SchoolDataWork::setMChat(const MChat& row) { holder()->setMChat(row); }
void SchoolDataWork::setMChatAnimation(const MChatAnimation& row) { holder()->setMChatAnimation(row); }
void SchoolDataWork::setMChatAppointment(const MChatAppointment& row) { holder()->setMChatAppointment(row); }
void SchoolDataWork::setMChatDetail(const MChatDetail& row) { holder()->setMChatDetail(row); }
void SchoolDataWork::setMChatGroup(const MChatGroup& row) { holder()->setMChatGroup(row); }
void SchoolDataWork::setMDailyMission(const MDailyMission& row) { holder()->setMDailyMission(row); }
void SchoolDataWork::setMDailyMissionCondition(const MDailyMissionCondition& row) {
  holder()->setMDailyMissionCondition(row);
}
void SchoolDataWork::setMDailyNovel(const MDailyNovel& row) { holder()->setMDailyNovel(row); }
void SchoolDataWork::setMEventMission(const MEventMission& row) { holder()->setMEventMission(row); }
void SchoolDataWork::setMEventMissionClearCondition(const MEventMissionClearCondition& row) {
  holder()->setMEventMissionClearCondition(row);
}
void SchoolDataWork::setMEventMissionOccurrenceCondition(const MEventMissionOccurrenceCondition& row) {
  holder()->setMEventMissionOccurrenceCondition(row);
}
void SchoolDataWork::setMEventTimeZone(const MEventTimeZone& row) { holder()->setMEventTimeZone(row); }
void SchoolDataWork::setMMainMission(const MMainMission& row) { holder()->setMMainMission(row); }
void SchoolDataWork::setMMainMissionCondition(const MMainMissionCondition& row) {
  holder()->setMMainMissionCondition(row);
}
void SchoolDataWork::setMMap(const MMap& row) { holder()->setMMap(row); }
void SchoolDataWork::setMMapBordMessage(const MMapBordMessage& row) { holder()->setMMapBordMessage(row); }
void SchoolDataWork::setMMapWeather(const MMapWeather& row) { holder()->setMMapWeather(row); }
void SchoolDataWork::setMMissionConditionType(const MMissionConditionType& row) {
  holder()->setMMissionConditionType(row);
}
void SchoolDataWork::setMMissionReward(const MMissionReward& row) { holder()->setMMissionReward(row); }
void SchoolDataWork::setMNormalTimeZone(const MNormalTimeZone& row) { holder()->setMNormalTimeZone(row); }
void SchoolDataWork::setMPlace(const MPlace& row) { holder()->setMPlace(row); }
void SchoolDataWork::setMRookieDailyNovel(const MRookieDailyNovel& row) { holder()->setMRookieDailyNovel(row); }
void SchoolDataWork::setMSerif(const MSerif& row) { holder()->setMSerif(row); }
void SchoolDataWork::setMWeather(const MWeather& row) { holder()->setMWeather(row); }
// From here on the setters write to the player's data, not to the master tables.
void SchoolDataWork::setIUserCharacterMission(const IUserCharacterMission& row) {
  user()->setIUserCharacterMission(row);
}
// The detail row holds progress on one clear condition and is stored independently of its mission
// row; setting one does not update the other.
void SchoolDataWork::setIUserCharacterMissionDetail(const IUserCharacterMissionDetail& row) {
  user()->setIUserCharacterMissionDetail(row);
}
void SchoolDataWork::setIUserDailyMission(const IUserDailyMission& row) { user()->setIUserDailyMission(row); }
void SchoolDataWork::setIUserDailyMissionDetail(const IUserDailyMissionDetail& row) {
  user()->setIUserDailyMissionDetail(row);
}
void SchoolDataWork::setIUserEventMission(const IUserEventMission& row) { user()->setIUserEventMission(row); }
void SchoolDataWork::setIUserEventMissionDetail(const IUserEventMissionDetail& row) {
  user()->setIUserEventMissionDetail(row);
}
void SchoolDataWork::setIUserMainMission(const IUserMainMission& row) { user()->setIUserMainMission(row); }
void SchoolDataWork::setIUserMainMissionDetail(const IUserMainMissionDetail& row) {
  user()->setIUserMainMissionDetail(row);
}

// ---- time zones, maps, areas, places, weather, board messages

bool SchoolDataWork::getMNormalTimeZone(MNormalTimeZone* out, int normalTimeZoneId) {
  // Looks up by id alone. Neither enableFlg nor the daily window is checked, so a disabled time
  // zone is found here but left out by getNormalTimeZone.
  return copyFirst(holder()->getMNormalTimeZoneListAll(), out,
                   [=](const MNormalTimeZone& row) { return row.normalTimeZoneId == normalTimeZoneId; });
}

bool SchoolDataWork::getMEventTimeZone(MEventTimeZone* out, int eventTimeZoneId) {
  // As with normal time zones, the id is enough: an event zone that has expired or is disabled is
  // still returned.
  return copyFirst(holder()->getMEventTimeZoneListAll(), out,
                   [=](const MEventTimeZone& row) { return row.eventTimeZoneId == eventTimeZoneId; });
}

// The display period is ignored, so a map that getMap no longer lists can still be fetched by its
// id.
bool SchoolDataWork::getMMap(MMap* out, int mapId) {
  return copyFirst(holder()->getMMapListAll(), out, [=](const MMap& row) { return row.mapId == mapId; });
}

bool SchoolDataWork::getMArea(MArea* out, int areaId) {
  return copyFirst(holder()->getMAreaListAll(), out, [=](const MArea& row) { return row.areaId == areaId; });
}

// Searches the places of all areas. getLeftPlaceId and getRightPlaceId use this to find the
// starting place, then look for its neighbour within one area.
bool SchoolDataWork::getMPlace(MPlace* out, int placeId) {
  return copyFirst(holder()->getMPlaceListAll(), out, [=](const MPlace& row) { return row.placeId == placeId; });
}

bool SchoolDataWork::getMWeather(MWeather* out, int weatherId) {
  return copyFirst(holder()->getMWeatherListAll(), out,
                   [=](const MWeather& row) { return row.weatherId == weatherId; });
}

// Finds a message whether or not it is enabled or within its period; getBordMessage is the query
// that applies those conditions.
bool SchoolDataWork::getMMapBordMessage(MMapBordMessage* out, int messageId) {
  return copyFirst(holder()->getMMapBordMessageListAll(), out,
                   [=](const MMapBordMessage& row) { return row.messageId == messageId; });
}

// Finds the weather of one map for one date and one time zone. The zone is identified by
// timeZoneType and timeZoneId together, never by the id alone.
bool SchoolDataWork::getMMapWeather(MMapWeather* out, int mapId, long date, int timeZoneType, int timeZoneId) {
  return copyFirst(holder()->getMMapWeatherListAll(), out, [=](const MMapWeather& row) {
    // The date is compared for equality, not as a range: `date` must be the exact value that utc()
    // gives for the row's targetDate. A time later on the same day finds nothing.
    return row.mapId == mapId && utc(row.targetDate) == date && row.timeZoneType == timeZoneType &&
           row.timeZoneId == timeZoneId;
  });
}

// Answers every enabled zone whose daily window contains `time`. Zones with overlapping windows
// are all returned, in table order, so the caller has to choose between them.
std::vector<MNormalTimeZone> SchoolDataWork::getNormalTimeZone(long time) {
  return copies(holder()->getMNormalTimeZoneListAll(), [=](const MNormalTimeZone& row) {
    return row.enableFlg != 0 && ZelvothTime::inDailyWindowOfRow(time, row.startTime, row.endTime);
  });
}

// Two time tests must both hold: the event's overall period, and the hours of the day within it.
// During the period but outside the daily hours, the zone is not returned.
std::vector<MEventTimeZone> SchoolDataWork::getEventTimeZone(long time) {
  return copies(holder()->getMEventTimeZoneListAll(), [=](const MEventTimeZone& row) {
    return row.enableFlg != 0 && withinUtc(time, row.startDate, row.endDate) &&
           ZelvothTime::inDailyWindowOfRow(time, row.startTime, row.endTime);
  });
}

// Unlike the time zones and board messages, maps are filtered by their period alone, with no
// enable flag.
std::vector<MMap> SchoolDataWork::getMap(long time) {
  return copies(holder()->getMMapListAll(),
                [=](const MMap& row) { return withinUtc(time, row.startDatetime, row.endDatetime); });
}

// Areas are selected by their map only; whether that map is currently within its period is not
// considered.
std::vector<MArea> SchoolDataWork::getArea(int mapId) {
  return copies(holder()->getMAreaListAll(), [=](const MArea& row) { return row.mapId == mapId; });
}

// Returns places in table order, not by dispNo. The neighbour lookups therefore search the result
// by dispNo and do not use the vector index as a position.
std::vector<MPlace> SchoolDataWork::getPlace(int areaId) {
  return copies(holder()->getMPlaceListAll(), [=](const MPlace& row) { return row.areaId == areaId; });
}

// Returns one row for each distinct animation path. With paths A, B, A the result holds the first
// and second rows; the third is left out although its weatherId differs, so do not use this list
// to look up weather by id.
std::vector<MWeather> SchoolDataWork::getWeatherList() {
  std::vector<MWeather> result;
  for (const MWeather* row : holder()->getMWeatherListAll()) {
    bool seen = false;
    // Compares the text of the paths, not the pointers. Once `seen` is true the || skips further
    // strcmp calls. Every row is checked against all kept ones, which suits a short table.
    for (const MWeather& kept : result) seen = seen || std::strcmp(kept.animationPath, row->animationPath) == 0;
    if (!seen) result.push_back(*row);
  }
  return result;
}

// A message needs both its enable flag and a period containing `time`; several can be active at
// once.
std::vector<MMapBordMessage> SchoolDataWork::getBordMessage(long time) {
  return copies(holder()->getMMapBordMessageListAll(), [=](const MMapBordMessage& row) {
    return row.enableFlg != 0 && withinUtc(time, row.startDatetime, row.endDatetime);
  });
}

// Finds the place before this one and wraps from the first to the last. In an area with dispNo 1
// to 4, position 3 leads to 2 and position 1 leads to 4.
int SchoolDataWork::getLeftPlaceId(int areaId, int placeId) {
  MPlace place;
  // The place is looked up by id before the area is read, so an unknown placeId gives 0. That the
  // place belongs to areaId is not verified; the caller must pass a matching pair.
  if (!getMPlace(&place, placeId)) return 0;
  const std::vector<MPlace> places = getPlace(areaId);
  const unsigned int dispNo = static_cast<unsigned int>(place.dispNo);
  // The number of places stands in for the last position, so wrapping relies on dispNo running
  // from 1 to that number without holes. With positions 1, 2 and 4 the target would be 3 and the
  // answer 0.
  const unsigned int target = dispNo == 1 ? static_cast<unsigned int>(places.size()) : dispNo - 1;
  return placeAtPosition(places, target);
}

// Mirror image of getLeftPlaceId: moves one position up and wraps from the last place to the
// first. It rests on the same gapless dispNo numbering.
int SchoolDataWork::getRightPlaceId(int areaId, int placeId) {
  MPlace place;
  if (!getMPlace(&place, placeId)) return 0;
  const std::vector<MPlace> places = getPlace(areaId);
  const unsigned int next = static_cast<unsigned int>(place.dispNo) + 1;
  // With four places, position 4 gives next = 5, which exceeds the count and becomes 1; position 3
  // gives 4, which is kept.
  const unsigned int target = places.size() < next ? 1 : next;
  return placeAtPosition(places, target);
}

// ---- chats and appointments

bool SchoolDataWork::getMChatGroup(MChatGroup* out, int chatGroupId) {
  // Ignores the group's period; getEnableMChatGroupList is the query that respects it.
  return copyFirst(holder()->getMChatGroupListAll(), out,
                   [=](const MChatGroup& row) { return row.chatGroupId == chatGroupId; });
}

bool SchoolDataWork::getMChat(MChat* out, int chatId) {
  return copyFirst(holder()->getMChatListAll(), out, [=](const MChat& row) { return row.chatId == chatId; });
}

// Needs the exact start time stored in the row. To find the entry running at a given moment, use
// getMChatDetailInTime.
bool SchoolDataWork::getMChatDetail(MChatDetail* out, int chatId, int startTime) {
  return copyFirst(holder()->getMChatDetailListAll(), out,
                   [=](const MChatDetail& row) { return row.chatId == chatId && row.startTime == startTime; });
}

// Finds the chat's entry whose daily window contains `time`. If windows of one chat overlap, the
// row that comes first in the table is taken.
bool SchoolDataWork::getMChatDetailInTime(MChatDetail* out, int chatId, long time) {
  return copyFirst(holder()->getMChatDetailListAll(), out, [=](const MChatDetail& row) {
    return row.chatId == chatId && ZelvothTime::inDailyWindowOfRow(time, row.startTime, row.endTime);
  });
}

// Exact-key variant for appointments: chatId and startTime identify the row, and its end time
// plays no part.
bool SchoolDataWork::getMChatAppointment(MChatAppointment* out, int chatId, int startTime) {
  return copyFirst(holder()->getMChatAppointmentListAll(), out,
                   [=](const MChatAppointment& row) { return row.chatId == chatId && row.startTime == startTime; });
}

// Selects by daily window as getMChatDetailInTime does, but over the appointment table, so one
// chat and time can give a detail, an appointment, both or neither.
bool SchoolDataWork::getMChatAppointmentInTime(MChatAppointment* out, int chatId, long time) {
  return copyFirst(holder()->getMChatAppointmentListAll(), out, [=](const MChatAppointment& row) {
    return row.chatId == chatId && ZelvothTime::inDailyWindowOfRow(time, row.startTime, row.endTime);
  });
}

// internalNumber picks one entry within the animation group; the same number may occur in other
// groups, so the group id has to match as well.
bool SchoolDataWork::getMChatAnimation(MChatAnimation* out, int chatAnimationGroupId, int internalNumber) {
  return copyFirst(holder()->getMChatAnimationListAll(), out, [=](const MChatAnimation& row) {
    return row.chatAnimationGroupId == chatAnimationGroupId && row.internalNumber == internalNumber;
  });
}

// Same scheme as the chat animations: the group id plus the number within that group.
bool SchoolDataWork::getMSerif(MSerif* out, int serifGroupId, int internalNumber) {
  return copyFirst(holder()->getMSerifListAll(), out, [=](const MSerif& row) {
    return row.serifGroupId == serifGroupId && row.internalNumber == internalNumber;
  });
}

bool SchoolDataWork::getMAppointment(MAppointment* out, int appointmentId) {
  return copyFirst(holder()->getMAppointmentListAll(), out,
                   [=](const MAppointment& row) { return row.appointmentId == appointmentId; });
}

bool SchoolDataWork::getMAppointmentTime(MAppointmentTime* out, int appointmentTimeId) {
  return copyFirst(holder()->getMAppointmentTimeListAll(), out,
                   [=](const MAppointmentTime& row) { return row.appointmentTimeId == appointmentTimeId; });
}

// A reward depends on the reward group and on the chosen appointment time, so one group can pay
// differently for different times.
bool SchoolDataWork::getMAppointmentReward(MAppointmentReward* out, int appointmentRewardGroupId,
                                           int appointmentTimeId) {
  return copyFirst(holder()->getMAppointmentRewardListAll(), out, [=](const MAppointmentReward& row) {
    return row.appointmentRewardGroupId == appointmentRewardGroupId && row.appointmentTimeId == appointmentTimeId;
  });
}

// elapsedMinute has to equal the stored value. A row for minute 10 is not found with 12; picking
// the latest stage already reached needs the whole list, which appointmentClearAnimationListSort
// can order from the longest time down.
bool SchoolDataWork::getMAppointmentClearAnimation(MAppointmentClearAnimation* out, int appointmentId,
                                                   int elapsedMinute) {
  return copyFirst(holder()->getMAppointmentClearAnimationListAll(), out, [=](const MAppointmentClearAnimation& row) {
    return row.appointmentId == appointmentId && row.elapsedMinute == elapsedMinute;
  });
}

// All groups whose period contains `time`, in table order. The order matters to
// getEnableMChatList, which takes its rotation length from the first group.
std::vector<MChatGroup> SchoolDataWork::getEnableMChatGroupList(long time) {
  return copies(holder()->getMChatGroupListAll(),
                [=](const MChatGroup& row) { return withinUtc(time, row.startDatetime, row.endDatetime); });
}

// Entries come in table order and are not sorted by internalNumber; a caller that needs the
// sequence must sort them or fetch them one by one with getMChatAnimation.
std::vector<MChatAnimation> SchoolDataWork::getMChatAnimationListFromAnimatinoGroupId(int chatAnimationGroupId) {
  return copies(holder()->getMChatAnimationListAll(),
                [=](const MChatAnimation& row) { return row.chatAnimationGroupId == chatAnimationGroupId; });
}

std::vector<MSerif> SchoolDataWork::getMSerifListFromSerifGroupId(int serifGroupId) {
  return copies(holder()->getMSerifListAll(), [=](const MSerif& row) { return row.serifGroupId == serifGroupId; });
}

// Despite its name it returns a count: how many different internalNumber values the group's chats
// use. Chats numbered 1, 1, 2 and 3 give 3, and an unknown group gives 0.
int SchoolDataWork::getChatInternalNumber(int chatGroupId) {
  std::vector<int> numbers;
  for (const MChat* chat : holder()->getMChatListAll()) {
    if (chat->chatGroupId != chatGroupId) continue;
    bool known = false;
    // Several chats can share one number, for instance one per time zone, so each value is counted
    // once. Counting rows instead would lengthen the rotation in getEnableMChatList.
    for (int number : numbers) known = known || number == chat->internalNumber;
    if (!known) numbers.push_back(chat->internalNumber);
  }
  return static_cast<int>(numbers.size());
}

// Returns the chats for one time zone from all groups active at `time`. A non-zero internalNumber
// selects that set directly; 0 lets the day choose, so that the sets take turns daily.
std::vector<MChat> SchoolDataWork::getEnableMChatList(long time, int normalTimeZoneId, int internalNumber) {
  const std::vector<MChatGroup> groups = getEnableMChatGroupList(time);
  if (groups.empty()) return {};
  // The rotation length comes from the first active group only, yet chats of every active group
  // are matched below. Groups active together should therefore use the same numbering.
  const int chatCount = getChatInternalNumber(groups.front().chatGroupId);
  // Guards the modulo below against division by zero. It also ends the call with an empty list
  // when an explicit internalNumber was given.
  if (chatCount == 0) return {};
  // Whole days on the time scale of `time`, so the set changes at that scale's midnight and not at
  // the 4-hour offset used for daily stories.
  const long dayNumber = time / ZelvothTime::kSecondsPerDay;
  // The + 1 moves the remainder into the range 1 to chatCount. With 3 sets, day 20000 leaves
  // remainder 2 and selects set 3, and the next day selects set 1. This expects the numbers to run
  // from 1 without gaps.
  const int wanted = internalNumber != 0 ? internalNumber : static_cast<int>(dayNumber % chatCount) + 1;
  return copies(holder()->getMChatListAll(), [&](const MChat& chat) {
    // The cheap comparisons come first, so the group list is searched only for chats of the right
    // zone and number.
    if (chat.normalTimeZoneId != normalTimeZoneId || chat.internalNumber != wanted) return false;
    // `groups` was already filtered by time, so membership alone shows that the chat's group is
    // active. Returning at the first hit keeps a chat from appearing twice.
    for (const MChatGroup& group : groups) {
      if (group.chatGroupId == chat.chatGroupId) return true;
    }
    return false;
  });
}

// Orders by ascending id. The comparison is strict, as std::sort requires: equal ids give false
// both ways. Being unsigned, it would place negative ids last.
bool SchoolDataWork::appointTimeListSort(const MAppointmentTime& first, const MAppointmentTime& second) {
  return static_cast<unsigned int>(first.appointmentTimeId) < static_cast<unsigned int>(second.appointmentTimeId);
}

// Greater-than, so the longest elapsed time comes first. With stages at 0, 10 and 30 minutes the
// order is 30, 10, 0, and the first entry not above the elapsed time is the latest stage reached.
bool SchoolDataWork::appointmentClearAnimationListSort(const MAppointmentClearAnimation& first,
                                                       const MAppointmentClearAnimation& second) {
  return static_cast<unsigned int>(first.elapsedMinute) > static_cast<unsigned int>(second.elapsedMinute);
}

// ---- missions and daily stories

bool SchoolDataWork::getMCharacterMission(MCharacterMission* out, int characterMissionId) {
  // Finds the mission even before its opening time; getCharaMission is the variant that leaves out
  // missions not yet open.
  return copyFirst(holder()->getMCharacterMissionListAll(), out,
                   [=](const MCharacterMission& row) { return row.characterMissionId == characterMissionId; });
}

// Reads a single occurrence condition by mission and condition id.
// getCharacterMissionOccurrenceConditionList gives all those of a mission, when the condition ids
// are not known.
bool SchoolDataWork::getMCharacterMissionOccurrenceCondition(MCharacterMissionOccurrenceCondition* out,
                                                             int characterMissionId,
                                                             int characterMissionOccurrenceConditionId) {
  return copyFirst(holder()->getMCharacterMissionOccurrenceConditionListAll(), out,
                   [=](const MCharacterMissionOccurrenceCondition& row) {
                     return row.characterMissionId == characterMissionId &&
                            row.characterMissionOccurrenceConditionId == characterMissionOccurrenceConditionId;
                   });
}

// The row ties a mission to one weather, so false means that no such pairing is stored, not that
// the mission is unknown.
bool SchoolDataWork::getMCharacterMissionWeather(MCharacterMissionWeather* out, int characterMissionId, int weatherId) {
  return copyFirst(holder()->getMCharacterMissionWeatherListAll(), out, [=](const MCharacterMissionWeather& row) {
    return row.characterMissionId == characterMissionId && row.weatherId == weatherId;
  });
}

// Uses the same mission and condition ids as getIUserCharacterMissionDetail, so the requirement
// and the player's progress on it can be fetched side by side.
bool SchoolDataWork::getMCharacterMissionClearCondition(MCharacterMissionClearCondition* out, int characterMissionId,
                                                        int characterMissionClearConditionId) {
  return copyFirst(holder()->getMCharacterMissionClearConditionListAll(), out,
                   [=](const MCharacterMissionClearCondition& row) {
                     return row.characterMissionId == characterMissionId &&
                            row.characterMissionClearConditionId == characterMissionClearConditionId;
                   });
}

bool SchoolDataWork::getMEventMission(MEventMission* out, int eventMissionId) {
  return copyFirst(holder()->getMEventMissionListAll(), out,
                   [=](const MEventMission& row) { return row.eventMissionId == eventMissionId; });
}

// The condition id is checked together with its mission, so a condition belonging to another event
// mission is not returned.
bool SchoolDataWork::getMEventMissionOccurrenceCondition(MEventMissionOccurrenceCondition* out, int eventMissionId,
                                                         int eventMissionOccurrenceConditionId) {
  return copyFirst(holder()->getMEventMissionOccurrenceConditionListAll(), out,
                   [=](const MEventMissionOccurrenceCondition& row) {
                     return row.eventMissionId == eventMissionId &&
                            row.eventMissionOccurrenceConditionId == eventMissionOccurrenceConditionId;
                   });
}

// Shares its two ids with getIUserEventMissionDetail, which adds the user id to find the progress
// on this condition.
bool SchoolDataWork::getMEventMissionClearCondition(MEventMissionClearCondition* out, int eventMissionId,
                                                    int eventMissionClearConditionId) {
  return copyFirst(holder()->getMEventMissionClearConditionListAll(), out, [=](const MEventMissionClearCondition& row) {
    return row.eventMissionId == eventMissionId && row.eventMissionClearConditionId == eventMissionClearConditionId;
  });
}

// Does not look at openDatetime; a mission that getMainMission still holds back is found here.
bool SchoolDataWork::getMMainMission(MMainMission* out, int mainMissionId) {
  return copyFirst(holder()->getMMainMissionListAll(), out,
                   [=](const MMainMission& row) { return row.mainMissionId == mainMissionId; });
}

// Main missions have a single condition table, without the split into occurrence and clear
// conditions that character and event missions have.
bool SchoolDataWork::getMMainMissionCondition(MMainMissionCondition* out, int mainMissionId,
                                              int mainMissionConditionId) {
  return copyFirst(holder()->getMMainMissionConditionListAll(), out, [=](const MMainMissionCondition& row) {
    return row.mainMissionId == mainMissionId && row.mainMissionConditionId == mainMissionConditionId;
  });
}

bool SchoolDataWork::getMDailyMission(MDailyMission* out, int dailyMissionId) {
  return copyFirst(holder()->getMDailyMissionListAll(), out,
                   [=](const MDailyMission& row) { return row.dailyMissionId == dailyMissionId; });
}

// For one known condition; getMDailyMissionConditionList collects all conditions of the mission.
bool SchoolDataWork::getMDailyMissionCondition(MDailyMissionCondition* out, int dailyMissionId,
                                               int dailyMissionConditionId) {
  return copyFirst(holder()->getMDailyMissionConditionListAll(), out, [=](const MDailyMissionCondition& row) {
    return row.dailyMissionId == dailyMissionId && row.dailyMissionConditionId == dailyMissionConditionId;
  });
}

bool SchoolDataWork::getMMissionConditionType(MMissionConditionType* out, int missionConditionType) {
  return copyFirst(holder()->getMMissionConditionTypeListAll(), out,
                   [=](const MMissionConditionType& row) { return row.missionConditionType == missionConditionType; });
}

// missionType is part of the key because one reward table serves several kinds of mission, and a
// missionId alone would not say which kind is meant. internalNumber tells apart several rewards of
// one mission.
bool SchoolDataWork::getMMissionReward(MMissionReward* out, int missionType, int missionId, int internalNumber) {
  return copyFirst(holder()->getMMissionRewardListAll(), out, [=](const MMissionReward& row) {
    return row.missionType == missionType && row.missionId == missionId && row.internalNumber == internalNumber;
  });
}

// Compares the date as text, so it must be written exactly as in the table; the same day in
// another notation is not found.
bool SchoolDataWork::getMDailyNovel(MDailyNovel* out, const char* targetDate) {
  // strcmp must not be given a null pointer, so a missing date counts as not found.
  if (!targetDate) return false;
  return copyFirst(holder()->getMDailyNovelListAll(), out,
                   [=](const MDailyNovel& row) { return std::strcmp(row.targetDate, targetDate) == 0; });
}

// `time` must equal the row's date exactly as the JST reader gives it; a moment later that day
// does not match. Note that getDailyNovel reads the same field with the UTC reader, so the two do
// not accept the same values.
bool SchoolDataWork::getMDailyNovel(MDailyNovel* out, long time) {
  return copyFirst(holder()->getMDailyNovelListAll(), out, [=](const MDailyNovel& row) {
    return ZelvothTime::getTimeFromAPIFormatJST(row.targetDate) == time;
  });
}

// Keyed by the number of the access day and not by a calendar date, so it needs no time
// conversion.
bool SchoolDataWork::getMRookieDailyNovel(MRookieDailyNovel* out, int accessDayNo) {
  return copyFirst(holder()->getMRookieDailyNovelListAll(), out,
                   [=](const MRookieDailyNovel& row) { return row.accessDayNo == accessDayNo; });
}

// The user id is part of the key in all the player lookups of this class. False means that no
// progress row is held for that user, which says nothing about whether the mission itself exists.
bool SchoolDataWork::getIUserCharacterMission(IUserCharacterMission* out, int userId, int characterMissionId) {
  return copyFirst(user()->getIUserCharacterMissionListAll(), out, [=](const IUserCharacterMission& row) {
    return row.userId == userId && row.characterMissionId == characterMissionId;
  });
}

// One row per user, mission and clear condition. A mission with two conditions has its progress
// spread over two rows, each fetched separately.
bool SchoolDataWork::getIUserCharacterMissionDetail(IUserCharacterMissionDetail* out, int userId,
                                                    int characterMissionId, int characterMissionClearConditionId) {
  return copyFirst(user()->getIUserCharacterMissionDetailListAll(), out, [=](const IUserCharacterMissionDetail& row) {
    return row.userId == userId && row.characterMissionId == characterMissionId &&
           row.characterMissionClearConditionId == characterMissionClearConditionId;
  });
}

bool SchoolDataWork::getIUserEventMission(IUserEventMission* out, int userId, int eventMissionId) {
  return copyFirst(user()->getIUserEventMissionListAll(), out, [=](const IUserEventMission& row) {
    return row.userId == userId && row.eventMissionId == eventMissionId;
  });
}

// Takes the ids from the event tables; a character mission with the same numbers is kept in a
// different list and cannot be hit by mistake.
bool SchoolDataWork::getIUserEventMissionDetail(IUserEventMissionDetail* out, int userId, int eventMissionId,
                                                int eventMissionClearConditionId) {
  return copyFirst(user()->getIUserEventMissionDetailListAll(), out, [=](const IUserEventMissionDetail& row) {
    return row.userId == userId && row.eventMissionId == eventMissionId &&
           row.eventMissionClearConditionId == eventMissionClearConditionId;
  });
}

bool SchoolDataWork::getIUserMainMission(IUserMainMission* out, int userId, int mainMissionId) {
  return copyFirst(user()->getIUserMainMissionListAll(), out, [=](const IUserMainMission& row) {
    return row.userId == userId && row.mainMissionId == mainMissionId;
  });
}

// Main missions name their conditions mainMissionConditionId; pass the id found in
// MMainMissionCondition to get the matching progress.
bool SchoolDataWork::getIUserMainMissionDetail(IUserMainMissionDetail* out, int userId, int mainMissionId,
                                               int mainMissionConditionId) {
  return copyFirst(user()->getIUserMainMissionDetailListAll(), out, [=](const IUserMainMissionDetail& row) {
    return row.userId == userId && row.mainMissionId == mainMissionId &&
           row.mainMissionConditionId == mainMissionConditionId;
  });
}

bool SchoolDataWork::getIUserDailyMission(IUserDailyMission* out, int userId, int dailyMissionId) {
  return copyFirst(user()->getIUserDailyMissionListAll(), out, [=](const IUserDailyMission& row) {
    return row.userId == userId && row.dailyMissionId == dailyMissionId;
  });
}

// Nothing here ties the progress to a particular day, so the row found is whatever is currently
// held for that daily mission.
bool SchoolDataWork::getIUserDailyMissionDetail(IUserDailyMissionDetail* out, int userId, int dailyMissionId,
                                                int dailyMissionConditionId) {
  return copyFirst(user()->getIUserDailyMissionDetailListAll(), out, [=](const IUserDailyMissionDetail& row) {
    return row.userId == userId && row.dailyMissionId == dailyMissionId &&
           row.dailyMissionConditionId == dailyMissionConditionId;
  });
}

// Returns the character missions already open by the game's shared clock. There is no time
// argument, so it cannot be asked about another moment, and no closing date is tested.
std::vector<MCharacterMission> SchoolDataWork::getCharaMission() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  return copies(holder()->getMCharacterMissionListAll(),
                [clock](const MCharacterMission& row) { return clock->beyondTime(utc(row.openDatetime)); });
}

// All missions of the character, including those whose openDatetime has not yet come; combine with
// getCharaMission when only open ones are wanted.
std::vector<MCharacterMission> SchoolDataWork::getMCharacterMissionListFromCharacterId(int characterId) {
  return copies(holder()->getMCharacterMissionListAll(),
                [=](const MCharacterMission& row) { return row.characterId == characterId; });
}

// An empty result means that no occurrence condition is stored for this id; an unknown mission
// looks the same.
std::vector<MCharacterMissionOccurrenceCondition> SchoolDataWork::getCharacterMissionOccurrenceConditionList(
    int characterMissionId) {
  return copies(
      holder()->getMCharacterMissionOccurrenceConditionListAll(),
      [=](const MCharacterMissionOccurrenceCondition& row) { return row.characterMissionId == characterMissionId; });
}

// Applies no filter at all, neither time nor character, and so gives the same rows as
// getMEventMissionListAll. Do not read it as the list of running event missions.
std::vector<MEventMission> SchoolDataWork::getEventMission() { return copies(holder()->getMEventMissionListAll()); }

std::vector<MEventMission> SchoolDataWork::getMEventMissionListFromCharacterId(int characterId) {
  return copies(holder()->getMEventMissionListAll(),
                [=](const MEventMission& row) { return row.characterId == characterId; });
}

// Works as getCharaMission does: the shared clock decides, and only the opening time is tested.
std::vector<MMainMission> SchoolDataWork::getMainMission() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  return copies(holder()->getMMainMissionListAll(),
                [clock](const MMainMission& row) { return clock->beyondTime(utc(row.openDatetime)); });
}

// Here the caller supplies the time, unlike getCharaMission and getMainMission, and the mission's
// end counts as well as its start. The weekday is not checked.
std::vector<MDailyMission> SchoolDataWork::getDailyMission(long time) {
  return copies(holder()->getMDailyMissionListAll(),
                [=](const MDailyMission& row) { return withinUtc(time, row.startDatetime, row.endDatetime); });
}

// Tests the weekday only, so missions outside their period are included. dayOfWeek has to use the
// same numbering as targetDayOfWeek, since no conversion is made.
std::vector<MDailyMission> SchoolDataWork::getDailyMissionListFromWeek(int dayOfWeek) {
  return copies(holder()->getMDailyMissionListAll(),
                [=](const MDailyMission& row) { return row.targetDayOfWeek == dayOfWeek; });
}

std::vector<MDailyMissionCondition> SchoolDataWork::getMDailyMissionConditionList(int dailyMissionId) {
  return copies(holder()->getMDailyMissionConditionListAll(),
                [=](const MDailyMissionCondition& row) { return row.dailyMissionId == dailyMissionId; });
}

// Returns the stories of the story day containing `time`, not of its calendar date. A time 25
// hours after a targetDate still falls between the 4 and 28 hour marks, so that date's story is
// returned.
std::vector<MDailyNovel> SchoolDataWork::getDailyNovel(long time) {
  return copies(holder()->getMDailyNovelListAll(), [=](const MDailyNovel& row) {
    // Parsed once per row because both bounds are built from it.
    const long day = utc(row.targetDate);
    return ZelvothTime::betweenTime(time, day + kDailyNovelStartOffset, day + kDailyNovelEndOffset);
  });
}

// ---- every row of a table

std::vector<MArea> SchoolDataWork::getMAreaListAll() { return copies(holder()->getMAreaListAll()); }
// Like the other unfiltered lists down to the end of the file, this copies the complete table on
// every call. Changes made to the result do not reach the holder; those go through the setters.
std::vector<MAppointment> SchoolDataWork::getMAppointmentListAll() {
  return copies(holder()->getMAppointmentListAll());
}
std::vector<MAppointmentClearAnimation> SchoolDataWork::getMAppointmentClearAnimationListAll() {
  return copies(holder()->getMAppointmentClearAnimationListAll());
}
std::vector<MAppointmentReward> SchoolDataWork::getMAppointmentRewardListAll() {
  return copies(holder()->getMAppointmentRewardListAll());
}
std::vector<MAppointmentTime> SchoolDataWork::getMAppointmentTimeListAll() {
  return copies(holder()->getMAppointmentTimeListAll());
}
std::vector<MCharacterMission> SchoolDataWork::getMCharacterMissionListAll() {
  return copies(holder()->getMCharacterMissionListAll());
}
// Conditions of all missions mixed together in table order; group them by characterMissionId
// before use.
std::vector<MCharacterMissionClearCondition> SchoolDataWork::getMCharacterMissionClearConditionListAll() {
  return copies(holder()->getMCharacterMissionClearConditionListAll());
}
std::vector<MCharacterMissionOccurrenceCondition> SchoolDataWork::getMCharacterMissionOccurrenceConditionListAll() {
  return copies(holder()->getMCharacterMissionOccurrenceConditionListAll());
}
std::vector<MCharacterMissionWeather> SchoolDataWork::getMCharacterMissionWeatherListAll() {
  return copies(holder()->getMCharacterMissionWeatherListAll());
}
// Includes chats of groups whose period is over or yet to come; getEnableMChatList narrows them
// down by group, time zone and number.
std::vector<MChat> SchoolDataWork::getMChatListAll() { return copies(holder()->getMChatListAll()); }
std::vector<MChatAnimation> SchoolDataWork::getMChatAnimationListAll() {
  return copies(holder()->getMChatAnimationListAll());
}
std::vector<MChatAppointment> SchoolDataWork::getMChatAppointmentListAll() {
  return copies(holder()->getMChatAppointmentListAll());
}
std::vector<MChatDetail> SchoolDataWork::getMChatDetailListAll() { return copies(holder()->getMChatDetailListAll()); }
std::vector<MChatGroup> SchoolDataWork::getMChatGroupListAll() { return copies(holder()->getMChatGroupListAll()); }
std::vector<MDailyMission> SchoolDataWork::getMDailyMissionListAll() {
  return copies(holder()->getMDailyMissionListAll());
}
std::vector<MDailyMissionCondition> SchoolDataWork::getMDailyMissionConditionListAll() {
  return copies(holder()->getMDailyMissionConditionListAll());
}
std::vector<MDailyNovel> SchoolDataWork::getMDailyNovelListAll() { return copies(holder()->getMDailyNovelListAll()); }
std::vector<MEventMission> SchoolDataWork::getMEventMissionListAll() {
  return copies(holder()->getMEventMissionListAll());
}
std::vector<MEventMissionClearCondition> SchoolDataWork::getMEventMissionClearConditionListAll() {
  return copies(holder()->getMEventMissionClearConditionListAll());
}
std::vector<MEventMissionOccurrenceCondition> SchoolDataWork::getMEventMissionOccurrenceConditionListAll() {
  return copies(holder()->getMEventMissionOccurrenceConditionListAll());
}
// Disabled and expired zones are included, in contrast to getEventTimeZone.
std::vector<MEventTimeZone> SchoolDataWork::getMEventTimeZoneListAll() {
  return copies(holder()->getMEventTimeZoneListAll());
}
std::vector<MMainMission> SchoolDataWork::getMMainMissionListAll() {
  return copies(holder()->getMMainMissionListAll());
}
std::vector<MMainMissionCondition> SchoolDataWork::getMMainMissionConditionListAll() {
  return copies(holder()->getMMainMissionConditionListAll());
}
std::vector<MMap> SchoolDataWork::getMMapListAll() { return copies(holder()->getMMapListAll()); }
std::vector<MMapBordMessage> SchoolDataWork::getMMapBordMessageListAll() {
  return copies(holder()->getMMapBordMessageListAll());
}
std::vector<MMapWeather> SchoolDataWork::getMMapWeatherListAll() { return copies(holder()->getMMapWeatherListAll()); }
std::vector<MMissionConditionType> SchoolDataWork::getMMissionConditionTypeListAll() {
  return copies(holder()->getMMissionConditionTypeListAll());
}
std::vector<MMissionReward> SchoolDataWork::getMMissionRewardListAll() {
  return copies(holder()->getMMissionRewardListAll());
}
std::vector<MNormalTimeZone> SchoolDataWork::getMNormalTimeZoneListAll() {
  return copies(holder()->getMNormalTimeZoneListAll());
}
std::vector<MPlace> SchoolDataWork::getMPlaceListAll() { return copies(holder()->getMPlaceListAll()); }
std::vector<MRookieDailyNovel> SchoolDataWork::getMRookieDailyNovelListAll() {
  return copies(holder()->getMRookieDailyNovelListAll());
}
std::vector<MSerif> SchoolDataWork::getMSerifListAll() { return copies(holder()->getMSerifListAll()); }
// Keeps rows that share an animation path, so unlike getWeatherList it contains every weatherId.
std::vector<MWeather> SchoolDataWork::getMWeatherListAll() { return copies(holder()->getMWeatherListAll()); }
// The lists from here on come from the player's data and are not filtered by user id; a caller
// that needs one user must compare userId itself.
std::vector<IUserCharacterMission> SchoolDataWork::getIUserCharacterMissionListAll() {
  return copies(user()->getIUserCharacterMissionListAll());
}
std::vector<IUserCharacterMissionDetail> SchoolDataWork::getIUserCharacterMissionDetailListAll() {
  return copies(user()->getIUserCharacterMissionDetailListAll());
}
std::vector<IUserDailyMission> SchoolDataWork::getIUserDailyMissionListAll() {
  return copies(user()->getIUserDailyMissionListAll());
}
std::vector<IUserDailyMissionDetail> SchoolDataWork::getIUserDailyMissionDetailListAll() {
  return copies(user()->getIUserDailyMissionDetailListAll());
}
std::vector<IUserEventMission> SchoolDataWork::getIUserEventMissionListAll() {
  return copies(user()->getIUserEventMissionListAll());
}
std::vector<IUserEventMissionDetail> SchoolDataWork::getIUserEventMissionDetailListAll() {
  return copies(user()->getIUserEventMissionDetailListAll());
}
std::vector<IUserMainMission> SchoolDataWork::getIUserMainMissionListAll() {
  return copies(user()->getIUserMainMissionListAll());
}
// Holds one entry per stored condition, so its size is not the number of main missions in
// progress.
std::vector<IUserMainMissionDetail> SchoolDataWork::getIUserMainMissionDetailListAll() {
  return copies(user()->getIUserMainMissionDetailListAll());
}

}  // namespace Data
