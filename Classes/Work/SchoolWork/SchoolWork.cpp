// @file The school work's requests, how their answers are stored, and the map model built from them.
#include "Classes/Work/SchoolWork/SchoolWork.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/StringData.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/LogController.h"
#include "Classes/core/bridge/ZelvothLocalNotification.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "Classes/network/ClientPlatform.h"
#include "Classes/network/ResourceManager.h"
#include "data/local/OtherDataManager.h"
#include "data/master/character/MCharacter.h"
#include "data/user/UserDataManager.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/CommonDataWork.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/OSPluginManager.h"

namespace Work {

namespace {

// The text of a network error for an answer that names no message of its own.
constexpr int kNetworkErrorText = 85;
// Saved per place in the user defaults. A place with no saved value reads 0, which is neither
// flag, so a place that is open when first seen does not count as newly opened.
constexpr int kLockedFlag = -1;
constexpr int kOpenFlag = 1;
constexpr long kWeatherDayStart = 14400;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// Runs for the base class constructor, before any member of `SchoolWork` exists, so it is a free
// function that uses only constants.
ApiRequestWork::RoadOptions schoolRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = SchoolWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  options.resetCountOnlyOnAcceptedAnswer = true;
  return options;
}

// Statuses that make `onErrorAnswer` leave for my page. Both ends of the range belong to it, while
// 20313 and 20314 do not and take the later branches.
bool goesHome(int status) {
  return (status >= 20307 && status <= 20312) || status == 20315 || status == 123456;
}

// Null until the record has been set, so readers test it and the answer handlers go through
// `ensureRecord`.
Data::SchoolMapGameData* record() { return Data::GameDataManager::sharedManager()->getSchoolMapGameData(); }

Data::SchoolMapGameData* ensureRecord() {
  if (!record()) {
    Data::SchoolMapGameData fresh;
    Data::GameDataManager::sharedManager()->setSchoolMapGameData(&fresh);
  }
  // Asks the manager again instead of returning the address of `fresh`, which is gone once the
  // block ends.
  return record();
}

ZelvothTime* clock() { return ZelvothTime::sharedTime(); }

// Takes only true arrays, as `N` is deduced from them. The array is zeroed and at most `N - 1`
// bytes are copied, so the text always ends in a zero; a null source gives an empty text.
template <size_t N>
void copyText(char (&target)[N], const char* source) {
  std::memset(target, 0, N);
  if (source) std::strncpy(target, source, N - 1);
}

// Serves both the normal and the event zone rows. Their id and name fields are called differently
// and so are passed in, while the other fields are read from the row under shared names.
template <class Row>
void fillZone(Data::SchoolMapTimeZoneData& out, int type, int id, const char* name, const Row& row) {
  out.timeZoneType = type;
  out.timeZoneId = id;
  copyText(out.name, name);
  copyText(out.fileSuffix, row.fileSuffix);
  copyText(out.changesText, row.changesText);
  copyText(out.animationPath, row.animationPath);
}

std::vector<Data::AppointmentChoicesData> choicesOf(const MapChat& chat) {
  std::vector<Data::AppointmentChoicesData> choices;
  for (const AppointmentReward& reward : chat.appointmentRewardList) {
    Data::AppointmentChoicesData choice;
    choice.appointmentTimeId = reward.appointmentTimeId;
    for (const SchoolMapReward& item : reward.rewardList) {
      choice.rewardList.push_back({ item.rewardType, item.rewardId, item.count });
    }
    choices.push_back(choice);
  }
  return choices;
}

// Status 0 is an offer, 2 an accepted one and 3 a finished one. An offer leaves the flag, the
// chosen time and the chips at their defaults. An unknown status is reported and sets no character
// status.
void fillAppointment(Data::SchoolMapCharacterData& student, const MapChat& chat) {
  // The choices come first because the accepted case searches them for the chips of the chosen
  // time.
  student.choicesList = choicesOf(chat);
  student.appointmentId = chat.appointmentId;
  switch (chat.appointmentStatus) {
    case 0: student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_OFFER; return;
    case 2:
      student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_ACCEPTED;
      student.flag = true;
      student.appointmentTimeId = chat.appointmentTimeId;
      student.chipCount = SchoolWork::searchChipInAppointmentRewardList(student.choicesList, chat.appointmentTimeId);
      return;
    case 3:
      student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_APPOINTMENT_DONE;
      student.flag = true;
      student.appointmentTimeId = chat.appointmentTimeId;
      return;
    default: engine::assertFailed("Illegal appointmentStatus = " + std::to_string(chat.appointmentStatus)); return;
  }
}

// The student of one chat, by its type; false when the chat has no master row.
bool buildStudent(const MapChat& chat, long updateTime, Data::SchoolMapCharacterData* out) {
  Data::SchoolDataWork school;
  Data::SchoolMapCharacterData student;
  if (!school.getMChat(&student.chat, chat.chatId)) {
    engine::assertFailed("nothing chatId = " + std::to_string(chat.chatId));
    return false;
  }
  if (chat.chatType == "NOTHING") {
    student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_NOTHING;
  } else if (chat.chatType == "CHAT") {
    student.characterStatus = Data::kSCHOOL_MAP_CHARACTER_STATUS_CHAT;
    // For a chat the flag means unread, while `fillAppointment` sets it for accepted and finished
    // appointments.
    student.flag = !chat.chatReadFlg;
    MChatDetail detail;
    // The chips come from the detail in force at the model's update time; without such a detail
    // the student keeps its default count.
    if (school.getMChatDetailInTime(&detail, chat.chatId, updateTime)) student.chipCount = detail.chip;
  } else if (chat.chatType == "APPOINTMENT") {
    fillAppointment(student, chat);
  } else {
    engine::assertFailed("nothing chatType = " + chat.chatType);
  }
  *out = student;
  return true;
}

// The weather layout of the map now; "" without weather. The layout is named by master data
// and becomes a file path: a name that could leave the resource folder is refused (logged).
std::string weatherLayoutOf(int mapId, long nowJST) {
  MMapWeather weather;
  MWeather kind;
  // Weather that is missing for this map, zone or day is the normal case and ends here without a
  // log entry, as does a weather with no animation path.
  if (!SchoolWork::getMapWeather(mapId, nowJST, &weather)) return std::string();
  if (!Data::SchoolDataWork().getMWeather(&kind, weather.weatherId) || kind.animationPath[0] == '\0') return std::string();
  if (!Data::ResourceManager::isSafeFileName(kind.animationPath)) {
    CCLogError("SchoolWork: the weather layout \"%s\" of weather %d is refused", kind.animationPath, kind.weatherId);
    return std::string();
  }
  return kind.animationPath;
}

void showToast(const char* text, const char* title) {
  CCLog("SchoolWork: %s %s", title, text);
  LogController::showToast(text, title);
}

// The stored place info with the place's id takes the chat list; appended when `append`.
void mergePlaceInfo(std::vector<PlaceInfo>& list, const PlaceInfo& info, bool append) {
  // Only the first entry with the place's id is changed, which matches
  // `createSchoolCharacterDataList`, where the first entry with the id is the one read.
  for (PlaceInfo& entry : list) {
    if (entry.placeId != info.placeId) continue;
    entry.chatList = info.chatList;
    return;
  }
  if (append) list.push_back(info);
}

}  // namespace

SchoolWork::SchoolWork() : ApiRequestWork(schoolRoad()) {}

SchoolWork::~SchoolWork() { m_delegate = nullptr; }

// ---- requests ----

bool SchoolWork::ApiRequestMapStatus(int mapId) {
  // Kind and arguments stay in the object until the answer comes: `onAnswer` picks the handler by
  // the kind, and the handlers read the map or chat id from here. One object therefore carries one
  // request at a time, and the next must wait for the answer.
  m_requestKind = kApiMapStatus;
  m_mapId = mapId;
  return exeApiRequest();
}

bool SchoolWork::ApiRequestMapChat(int chatId) {
  m_requestKind = kApiMapChat;
  m_chatId = chatId;
  return exeApiRequest();
}

bool SchoolWork::ApiRequestMapAppointmentAccept(int chatId, int appointmentTimeId) {
  m_requestKind = kApiMapAppointmentAccept;
  m_chatId = chatId;
  m_appointmentTimeId = appointmentTimeId;
  return exeApiRequest();
}

bool SchoolWork::ApiRequestMapAppointmentClear(int chatId) {
  m_requestKind = kApiMapAppointmentClear;
  m_chatId = chatId;
  return exeApiRequest();
}

// Builds the body of the current kind from the kept arguments, so a resend is the same request.
bool SchoolWork::exeApiRequest() {
  switch (m_requestKind) {
    case kApiMapStatus:
      return send(m_requestKind, generator()->createRequestDictionaryForSchoolStatus(static_cast<unsigned>(m_mapId)));
    case kApiMapChat:
    // Reading a chat and clearing an appointment send the same body; the kind given to `send`
    // tells them apart.
    case kApiMapAppointmentClear: return send(m_requestKind, generator()->createRequestDictionaryForMapChat(m_chatId));
    case kApiMapAppointmentAccept:
      return send(m_requestKind, generator()->createRequestDictionaryForMapAppointmentAccept(m_chatId, m_appointmentTimeId));
    default: engine::assertFailed("request未設定"); return false;
  }
}

// ---- failures ----

void SchoolWork::onConnectionFailed(int /*code*/) { exeApiRequest(); }

// An empty message would leave the player waiting with nothing to press: the standard
// communication-error text stands in.
void SchoolWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  // The tests run from the most special to the general: an answer already taken over gets no
  // second reaction, then come the statuses that leave the map, then the one the screen handles
  // itself. What is left is counted as a failed answer.
  if (lastAnswerTakenOver()) return;
  if (goesHome(common.status)) {
    const char* text = common.errorMessage[0] != '\0' ? common.errorMessage : getStringDataForNetworkAPI(kNetworkErrorText);
    Network::ClientPlatform::get().changeSceneForError(text, SceneConst::kSceneIdMypage, "");
    return;
  }
  // The request kind is not looked at, so chat and appointment requests report this status through
  // the map status callback too. Without a delegate the error ends here and is not counted.
  if (common.status == kResultStatusError) {
    if (m_delegate) m_delegate->callbackApiMapStatusError(common.status, common.errorMessage);
    return;
  }
  countFailedAnswer(common.status);
}

// ---- answers ----

void SchoolWork::onAnswer(CCDictionary* answer) {
  switch (m_requestKind) {
    case kApiMapStatus: ApiCallbackMapStatus(answer); return;
    case kApiMapChat: ApiCallbackMapChat(answer); return;
    case kApiMapAppointmentAccept: ApiCallbackMapAppointmentAccept(answer); return;
    case kApiMapAppointmentClear: ApiCallbackMapAppointmentClear(answer); return;
    default: return;
  }
}

// Stores the answer in the shared record but does not build the map model; `updateSchoolMap` does
// that from these lists. The delegate is called last, so it finds the new map id and lists in the
// record.
void SchoolWork::ApiCallbackMapStatus(CCDictionary* answer) {
  SchoolStatusParam status;
  WorkParameter::getSchoolStatusParamFromCCDictionary(answer, &status);
  // The access day count is kept twice, in the user data and in the record, and both are set from
  // the same answer.
  Data::UserDataManager::sharedManager()->getMyUserData()->setIUserAccessDateCount(status.iuserAccessDateCount);
  Data::SchoolMapGameData* map = ensureRecord();
  map->activeMapId = m_mapId;
  map->placeInfoList = status.placeInfoList;
  map->appointmentList = status.appointmentList;
  map->accessDateCount = status.iuserAccessDateCount;
  map->statusRefreshFlg = false;
  if (m_delegate) m_delegate->callbackApiMapStatusParam();
}

// Passes the chat on to the delegate and leaves the shared record as it is.
void SchoolWork::ApiCallbackMapChat(CCDictionary* answer) {
  MapChatParam chat;
  WorkParameter::getMapChatParamFromCCDictionary(answer, &chat);
  if (m_delegate) m_delegate->callbackApiMapChat(chat);
}

void SchoolWork::ApiCallbackMapAppointmentAccept(CCDictionary* answer) {
  // Without a delegate the answer is dropped whole: neither the notification nor the record
  // changes.
  if (!m_delegate) return;
  MapAppointmentAcceptParam accept;
  WorkParameter::getMapAppointmentAcceptParamFromCCDictionary(answer, &accept);
  // The chat is the one kept from the request; the answer supplies only the end time here.
  setAppointmentLocalPush(m_chatId, ZelvothTime::getTimeFromAPIFormatJST(accept.appointmentEndDatetime.c_str()));
  Data::SchoolMapGameData* map = ensureRecord();
  // Place info and appointments must be in the record before `updateSchoolMap`, which builds the
  // students from that place info. A place that is not in the list yet is not added here, while
  // clearing an appointment does add it.
  mergePlaceInfo(map->placeInfoList, accept.placeInfo, false);
  map->appointmentList = accept.appointmentList;
  updateSchoolMap();
  m_delegate->callbackApiMapAppointmentAccept(accept);
}

void SchoolWork::ApiCallbackMapAppointmentClear(CCDictionary* answer) {
  // Stands before the delegate test, so the notification is cancelled even when nobody listens;
  // the chip balance and the record are then left alone.
  cancelAppointmentLocalPush(m_chatId);
  if (!m_delegate) return;
  MapAppointmentClearParam clear;
  WorkParameter::getMapAppointmentClearParamFromCCDictionary(answer, &clear);
  for (const AppointmentMoney& money : clear.moneyList) {
    if (money.priceType != kRewardTypeChip) continue;
    // Starts from the cached row so that only the chips change and the other balances keep their
    // values. The count replaces the balance and is not added to it: with 10 chips cached and a
    // count of 15, the row holds 15.
    IUserMoney row = UserRowStore::cachedMoney();
    row.chip = money.count;
    UserRowStore::storeMoney(row);
  }
  Data::SchoolMapGameData* map = ensureRecord();
  mergePlaceInfo(map->placeInfoList, clear.placeInfo, true);
  // Copied before the new list overwrites it, as the delegate gets both the answer and the
  // appointments from before the clearing.
  std::vector<MapAppointment> old = map->appointmentList;
  map->appointmentList = clear.appointmentList;
  updateSchoolMap();
  m_delegate->callbackApiMapAppointmentClear(clear, old);
}

// ---- time zone and weather ----

bool SchoolWork::getNowTimeZone(Data::SchoolMapTimeZoneData& out) {
  const long now = clock()->getNowTimeUTC();
  Data::SchoolDataWork school;
  const std::vector<MNormalTimeZone> normal = school.getNormalTimeZone(now);
  const std::vector<MEventTimeZone> event = school.getEventTimeZone(now);
  if (normal.empty() && event.empty()) {
    engine::assertFailed("!!![MNormalTimeZone and MEventTimeZone] Data Noting!!!");
    return false;
  }
  // More than one row in force is reported, but the lookup goes on with the first.
  if (event.size() > 1) engine::assertFailed("!!![MEventTimeZone] Data 2 Over!!!");
  if (normal.size() > 1) engine::assertFailed("!!![MNormalTimeZone] Data 2 Over!!!");
  // An event zone takes the place of the normal one for as long as it runs. With neither, the call
  // has already returned false without writing `out`.
  if (!event.empty()) {
    const MEventTimeZone& row = event.front();
    fillZone(out, Data::kTIME_ZONE_TYPE_EVENT, row.eventTimeZoneId, row.eventTimeZoneName, row);
    return true;
  }
  // At least one row is sure to exist here: both lists empty was ruled out above, and the event
  // list is empty at this point.
  const MNormalTimeZone& row = normal.front();
  fillZone(out, Data::kTIME_ZONE_TYPE_NORMAL, row.normalTimeZoneId, row.normalTimeZoneName, row);
  return true;
}

// A row must match the map, the zone by type and id, and the day. The zone is read from the clock
// at the time of the call, so `nowJST` decides only the day. The first matching row wins, and
// `out` may be null to ask only whether there is weather.
bool SchoolWork::getMapWeather(int mapId, long nowJST, MMapWeather* out) {
  Data::SchoolMapTimeZoneData zone;
  if (!getNowTimeZone(zone)) return false;
  for (const MMapWeather& row : Data::SchoolDataWork().getMMapWeatherListAll()) {
    if (row.mapId != mapId || row.timeZoneType != zone.timeZoneType || row.timeZoneId != zone.timeZoneId) continue;
    // Moves the row's date on by 14400 seconds, four hours, before the day comparison: a date that
    // reads 00:00 is compared as 04:00 of the same day.
    const long dayStart = ZelvothTime::getTimeFromAPIFormatJST(row.targetDate) + kWeatherDayStart;
    if (!ZelvothTime::matchDayTime(dayStart, nowJST)) continue;
    if (out) *out = row;
    return true;
  }
  return false;
}

// ---- the model ----

void SchoolWork::updateSchoolMap() {
  // Rebuilds the whole model from the master data and the lists stored by the last answer, so the
  // record must exist first. The new map list is made in a local and handed over at the end; until
  // then the record keeps the previous one.
  Data::SchoolMapGameData* map = record();
  if (!map) {
    engine::assertFailed("学園データが未生成");
    return;
  }
  // Set before anything is built, because places, locks and students below all use this one
  // moment. Taking the time anew for each step could let a zone or lock change halfway through a
  // build.
  map->updateTime = clock()->getNowTimeUTC();
  Data::SchoolMapTimeZoneData zone;
  // The result is not tested: without a zone the default one is stored, and its suffix goes to the
  // clock.
  getNowTimeZone(zone);
  map->timeZone = zone;
  clock()->setTimeZoneSuffix(zone.fileSuffix);

  Data::SchoolDataWork school;
  const std::vector<MMap> rows = school.getMap(map->updateTime);
  if (rows.empty()) engine::assertFailed("!!![MMap] Data Noting!!!");
  // Cleared first and then set only for the active map, so the weather of an earlier map does not
  // linger when the active map has none or is not among the rows.
  clock()->setWeatherText("");
  const long nowJST = clock()->getNowTimeJST();
  std::vector<Data::PartsSchoolMapData> maps;
  for (const MMap& row : rows) {
    Data::PartsSchoolMapData built;
    built.map = row;
    for (const MArea& area : school.getArea(row.mapId)) {
      built.areaList.push_back({ area, createPlaceDataList(area.areaId, map->updateTime) });
    }
    built.weatherAnimationPath = weatherLayoutOf(row.mapId, nowJST);
    if (row.mapId == map->activeMapId) clock()->setWeatherText(built.weatherAnimationPath);
    maps.push_back(built);
  }
  Data::GameDataManager::sharedManager()->setSchoolMapMapList(&maps);
}

// The pointer leads into the record's own map list. Do not keep it across `updateSchoolMap`, which
// sets a new list; the area and place lookups below build on it and have the same limit.
Data::PartsSchoolMapData* SchoolWork::getMapDataForMapId(int mapId) {
  Data::SchoolMapGameData* map = record();
  if (!map) return nullptr;
  for (Data::PartsSchoolMapData& entry : map->mapList) {
    if (entry.map.mapId == mapId) return &entry;
  }
  return nullptr;
}

// Null both without a record and when the active map is not in the built list, for instance after
// a status answer for a map that was not part of the last build.
Data::PartsSchoolMapData* SchoolWork::getActiveMapData() {
  Data::SchoolMapGameData* map = record();
  return map ? getMapDataForMapId(map->activeMapId) : nullptr;
}

Data::PartsSchoolMapAreaData* SchoolWork::getAreaDataForAreaId(int mapId, int areaId) {
  Data::PartsSchoolMapData* map = getMapDataForMapId(mapId);
  if (!map) return nullptr;
  for (Data::PartsSchoolMapAreaData& area : map->areaList) {
    if (area.area.areaId == areaId) return &area;
  }
  return nullptr;
}

Data::SchoolMapPlaceData* SchoolWork::getPlaceDataForId(int mapId, int areaId, int placeId) {
  Data::PartsSchoolMapAreaData* area = getAreaDataForAreaId(mapId, areaId);
  if (!area) return nullptr;
  for (Data::SchoolMapPlaceData& place : area->placeList) {
    if (place.place.placeId == placeId) return &place;
  }
  return nullptr;
}

// The first place stands for the whole area; a missing area or one without places gives null.
Data::SchoolMapPlaceData* SchoolWork::getPlaceDataInBeingArea(Data::PartsSchoolMapAreaData* area) {
  if (!area || area->placeList.empty()) return nullptr;
  return &area->placeList.front();
}

std::vector<Data::PartsSchoolMapAreaData> SchoolWork::createAllAreaDataList() {
  const long now = clock()->getNowTimeUTC();
  std::vector<Data::PartsSchoolMapAreaData> areas;
  // Goes over the areas of all maps and, through `createPlaceDataList`, writes the saved lock
  // flags as well. A place found open for the first time carries its mark in this result, and the
  // next build no longer sees it as new. The locks are judged at `now`, but the students' chat
  // details at the record's update time.
  for (const MArea& area : Data::SchoolDataWork().getMAreaListAll()) areas.push_back({ area, createPlaceDataList(area.areaId, now) });
  std::stable_sort(areas.begin(), areas.end(), [](const Data::PartsSchoolMapAreaData& a, const Data::PartsSchoolMapAreaData& b) {
    return a.area.positionX < b.area.positionX;
  });
  return areas;
}

// Returns one number per area in the order of `areas`: its rank by y, highest y first. Heights
// 100, 300 and 200 give 2, 0 and 1, so the lowest area gets the largest number. Areas with equal
// heights rank in their given order.
std::vector<int> SchoolWork::calcZOrderAreaList(const std::vector<Data::PartsSchoolMapAreaData>& areas) {
  std::vector<Data::PartsSchoolMapAreaData> deep = areas;
  std::stable_sort(deep.begin(), deep.end(), [](const Data::PartsSchoolMapAreaData& a, const Data::PartsSchoolMapAreaData& b) {
    return a.area.positionY > b.area.positionY;
  });
  std::vector<int> orders;
  int last = 0;
  for (const Data::PartsSchoolMapAreaData& area : areas) {
    // `deep` is a copy of the same areas, so each id is found; if an id occurs twice, both entries
    // get the rank of the first.
    for (size_t i = 0; i < deep.size(); ++i) {
      if (deep[i].area.areaId != area.area.areaId) continue;
      last = static_cast<int>(i);
      break;
    }
    orders.push_back(last);
  }
  return orders;
}

// Reads only the marks set while `maps` was built and does not touch the saved flags, so it can be
// asked repeatedly for the same list.
std::vector<Data::SchoolMapPlaceData> SchoolWork::getOpenPlaceList(const std::vector<Data::PartsSchoolMapData>& maps) {
  std::vector<Data::SchoolMapPlaceData> open;
  for (const Data::PartsSchoolMapData& map : maps) {
    for (const Data::PartsSchoolMapAreaData& area : map.areaList) {
      for (const Data::SchoolMapPlaceData& place : area.placeList) {
        if (place.newlyOpened) open.push_back(place);
      }
    }
  }
  return open;
}

bool SchoolWork::getMapAppointment(MapAppointment* out, int chatId) {
  Data::SchoolMapGameData* map = record();
  if (!map) return false;
  // The first appointment of the chat wins. `out` may be null when only its existence matters.
  for (const MapAppointment& appointment : map->appointmentList) {
    if (appointment.chatId != chatId) continue;
    if (out) *out = appointment;
    return true;
  }
  return false;
}

// ---- rules ----

bool SchoolWork::checkPlaceLock(int placeId, long nowUTC, std::string* text) {
  MPlace place;
  // A place without a master row counts as not locked, and `text` stays as it was.
  if (!Data::SchoolDataWork().getMPlace(&place, placeId)) return false;
  const IUserStatus* status = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUserStatus();
  // Without a user status the level counts as 0, which locks every place that asks for a level
  // above 0.
  const int level = status ? status->level : 0;
  // An open level of 0 asks for none. The level is tested before the date, so a place held back by
  // both shows the level: level 10 against 12 gives "Lv.12で解放".
  if (place.openLevel != 0 && level < place.openLevel) {
    if (text) {
      char buffer[64];
      std::snprintf(buffer, sizeof buffer, "Lv.%dで解放", place.openLevel);
      *text = buffer;
    }
    return true;
  }
  // A row without an open date has none to wait for (the clock would read an empty text as today).
  if (place.openDatetime[0] != '\0' && nowUTC < ZelvothTime::getTimeFromAPIFormatUTC(place.openDatetime)) {
    if (text) *text = "近日公開予定";
    return true;
  }
  return false;
}

std::vector<Data::SchoolMapPlaceData> SchoolWork::createPlaceDataList(int areaId, long nowUTC) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  std::vector<Data::SchoolMapPlaceData> places;
  for (const MPlace& row : Data::SchoolDataWork().getPlace(areaId)) {
    Data::SchoolMapPlaceData place;
    place.place = row;
    char key[64];
    std::snprintf(key, sizeof key, kPlaceLockKeyFormat, row.placeId);
    if (checkPlaceLock(row.placeId, nowUTC, &place.lockText)) {
      // Written at each build in which the place is locked, so that the later build that finds it
      // open can recognise the change.
      defaults->setIntegerForKey(key, kLockedFlag);
      place.locked = true;
    } else {
      // The old flag must be read before the next line overwrites it. After -1 the place is marked
      // as new and 1 is saved, so the following build reads 1 and the mark shows in one build
      // only.
      place.newlyOpened = defaults->getIntegerForKey(key, 0) == kLockedFlag;
      defaults->setIntegerForKey(key, kOpenFlag);
    }
    place.characterList = createSchoolCharacterDataList(row.placeId);
    places.push_back(place);
  }
  // One flush after the loop saves the flags of all places together.
  defaults->flush();
  return places;
}

// Uses only the first place info with this id. Chats without a master row are left out, so the
// list can be shorter than the chat list. The students are built for the record's update time,
// which is why `updateSchoolMap` sets that first.
std::vector<Data::SchoolMapCharacterData> SchoolWork::createSchoolCharacterDataList(int placeId) {
  std::vector<Data::SchoolMapCharacterData> students;
  Data::SchoolMapGameData* map = record();
  if (!map) return students;
  for (const PlaceInfo& info : map->placeInfoList) {
    if (info.placeId != placeId) continue;
    for (const MapChat& chat : info.chatList) {
      Data::SchoolMapCharacterData student;
      if (buildStudent(chat, map->updateTime, &student)) students.push_back(student);
    }
    break;
  }
  return students;
}

int SchoolWork::searchChipInAppointmentRewardList(const std::vector<Data::AppointmentChoicesData>& list,
                                                  int appointmentTimeId) {
  for (const Data::AppointmentChoicesData& choice : list) {
    if (choice.appointmentTimeId != appointmentTimeId) continue;
    for (const Data::SchoolMapRewardData& reward : choice.rewardList) {
      // The first chip reward decides; further ones are not added up. A result of 0 can mean an
      // unknown time, a time without chips or a count of 0.
      if (reward.rewardType == kRewardTypeChip) return reward.count;
    }
    return 0;
  }
  return 0;
}

// The row keeps the fire time in game seconds, as the table's expiry compares it with the
// game clock.
void SchoolWork::setAppointmentLocalPush(int chatId, long endTime) {
  MChat chat;
  if (!Data::SchoolDataWork().getMChat(&chat, chatId)) {
    showToast("mChatが存在しません", "PUSH登録");
    return;
  }
  MCharacter character;
  if (!Data::CharacterDataWork().getMCharacter(&character, chat.characterId)) {
    showToast("mCharacterが存在しません", "PUSH登録");
    return;
  }
  // The message is built around the short name, so a character without one gets no notification.
  if (character.shortName[0] == '\0') return;
  char message[512];
  std::snprintf(message, sizeof message, "約束の時間です。%sがあなたのことを待っています！", character.shortName);
  const int margin = Data::CommonDataWork::getMConfigValueInt("PUSH_MARGIN_APPOINTMENT");
  // A negative margin, as an absent setting reads, leaves the end time as it is. Otherwise the
  // margin is added in seconds: 60 makes the notification come one minute after the end.
  const long fireTime = margin < 0 ? endTime : endTime + margin;
  const std::string when = ZelvothTime::getLocalPushTimeFormat(fireTime);
  const int pushId = ZelvothLocalNotification::setLocalNotificationAppointment(message, when.c_str());
  // Id 0 counts as not registered: no row is kept, so a later cancel for this chat finds nothing
  // from this call.
  if (pushId == 0) return;
  OUserAppointmentPush row;
  row.chat_id = chatId;
  // This id is what `cancelAppointmentLocalPush` hands to the system later; it finds the row by
  // the chat id.
  row.push_id = pushId;
  row.end_datetime = static_cast<int>(fireTime);
  Data::OtherDataManager::sharedManager()->getOUserAppointmentPushData()->addAppointmentPush(row);
  showToast(when.c_str(), "PUSH登録");
}

void SchoolWork::cancelAppointmentLocalPush(int chatId) {
  Data::OUserAppointmentPushData* pushes = Data::OtherDataManager::sharedManager()->getOUserAppointmentPushData();
  OUserAppointmentPush row;
  // A chat without a stored row had nothing registered, so nothing is cancelled and no toast
  // appears.
  if (!pushes->getAppointmentPush(chatId, &row)) return;
  // The system's notification is cancelled with the id from the row, and only then is the row
  // removed, as it is the only link used here from chat to notification.
  OSPluginManager::cancelLocalNotification(row.push_id);
  pushes->removeAppointmentPush(chatId);
  showToast("PUSHを削除しました。", "PUSH削除");
}

bool SchoolWork::getMAppointmentClearAnimation(MAppointmentClearAnimation* out, int appointmentId, const char* start) {
  std::vector<MAppointmentClearAnimation> rows;
  for (const MAppointmentClearAnimation& row : Data::SchoolDataWork().getMAppointmentClearAnimationListAll()) {
    if (row.appointmentId == appointmentId) rows.push_back(row);
  }
  if (rows.empty()) return false;
  // The loop below takes the first row that fits, so this order decides which animation wins when
  // several have passed their time.
  std::stable_sort(rows.begin(), rows.end(), Data::SchoolDataWork::appointmentClearAnimationListSort);
  const long begin = ZelvothTime::getTimeFromAPIFormatUTC(start);
  const long now = clock()->getNowTimeUTC();
  for (const MAppointmentClearAnimation& row : rows) {
    // Started 40 minutes ago, a row with 30 elapsed minutes fits and one with 60 does not. The
    // comparison is strict, so a row does not fit yet in the very second its time is reached.
    if (begin + row.elapsedMinute * 60L < now) {
      if (out) *out = row;
      return true;
    }
  }
  // When no row has reached its time, the last one stands in. False is therefore returned only for
  // an appointment without any rows.
  if (out) *out = rows.back();
  return true;
}

int SchoolWork::getNormalDailyNovelId() {
  const std::vector<MDailyNovel> novels = Data::SchoolDataWork().getDailyNovel(clock()->getNowTimeUTC());
  // Only the first novel in force is used; 0 means there is none now.
  return novels.empty() ? 0 : novels.front().novelId;
}

// Without a release setting or a user row nobody counts as a rookie. A user whose registration
// equals the release moment does.
bool SchoolWork::checkIsNovelRookie() {
  const char* release = Data::CommonDataWork::getMConfigValue("ROOKIE_DAVAVI_RELEASE_DATETIME");
  if (!release) return false;
  const IUser* user = Data::UserDataManager::sharedManager()->getMyUserData()->getMyUser();
  if (!user) return false;
  return ZelvothTime::getTimeFromAPIFormatJST(user->registerDatetime) >= ZelvothTime::getTimeFromAPIFormatUTC(release);
}

}  // namespace Work
