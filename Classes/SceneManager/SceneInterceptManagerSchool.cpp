// @file The scene intercept manager's school-map rows: the day's novel or the map status before 5000, and the due appointment's mark before 5002.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/SchoolWork/SchoolMapUtil.h"
#include "Classes/Work/SchoolWork/SchoolWork.h"
#include "Classes/Work/VothTutorialWork.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/work/SchoolDataWork.h"

namespace {

// Decides what comes before the school map and marks a due appointment before a place opens.
// callSchoolStatus plays the day's novel when one is pending and sends no request then; otherwise
// it asks for the map status, and the callback opens the map. Both ways return true, as the change
// has been taken over. checkAppointmentCharacter only sets a flag on the kept map and lets the
// change go on.
constexpr SceneInterceptManager::SceneId kSceneIdStory = 150;
// The mini-room tutorial's step at which the map opens without the day's novel.
constexpr int kTutorialStepWithoutNovel = 21;

// The player's access-day counter; 0 without a row.
int accessDayCount() {
  const std::vector<IUserAccessDateCount*> rows =
      Data::UserDataManager::sharedManager()->getMyUserData()->getIUserAccessDateCountListAll();
  return rows.empty() || !rows.front() ? 0 : rows.front()->dateCount;
}

// The characters standing at the place in the kept map.
bool characterAtPlace(const Data::SchoolMapGameData& map, int placeId, int characterId) {
  for (const Data::PartsSchoolMapData& built : map.mapList) {
    for (const Data::PartsSchoolMapAreaData& area : built.areaList) {
      for (const Data::SchoolMapPlaceData& place : area.placeList) {
        // The search goes on after a place without the student, so a place id found in more than
        // one area is checked in each.
        if (place.place.placeId != placeId) continue;
        for (const Data::SchoolMapCharacterData& student : place.characterList) {
          if (student.chat.characterId == characterId) return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

int SceneInterceptManager::pickDailyNovelId() {
  Data::SchoolDataWork school;
  if (Work::SchoolWork::checkIsNovelRookie()) {
    const int count = accessDayCount();
    const size_t rookieNovels = school.getMRookieDailyNovelListAll().size();
    MRookieDailyNovel rookie;
    // The lookup is one ahead of the counter: with 7 rookie novels, a count of 6 asks for row 7,
    // and a count of 7 falls through to the normal novel. A negative count turns huge in the cast
    // and fails the test too.
    if (static_cast<size_t>(count) < rookieNovels && school.getMRookieDailyNovel(&rookie, count + 1)) return rookie.novelId;
  }
  return Work::SchoolWork::getNormalDailyNovelId();
}

bool SceneInterceptManager::dailyNovelShownToday() {
  const std::vector<SchoolMapVer*> rows = Data::OtherDataManager::sharedManager()->getOSchoolData()->getSchoolMapVerListAll();
  if (rows.empty() || !rows.front() || !rows.front()->loginFlg) return false;
  // The flag counts only for the day it was written: a row from yesterday lets today's novel play.
  return ZelvothTime::matchDayTime(rows.front()->updateDatetime, ZelvothTime::sharedTime()->getNowTimeJST());
}

bool SceneInterceptManager::callSchoolStatus() {
  if (Work::VothTutorialWork::getTutorialProgressType() != kTutorialStepWithoutNovel) {
    const int novelId = pickDailyNovelId();
    // A novel id of 0 stands for no novel, so the map status is requested instead.
    if (novelId != 0 && !dailyNovelShownToday()) {
      Work::saveSchoolmapLoginOtherData(novelId);
      Data::SchoolMapTimeZoneData zone;
      Work::SchoolWork::getNowTimeZone(zone);
      ZelvothTime::sharedTime()->setTimeZoneSuffix(zone.fileSuffix);
      Data::GameDataManager::sharedManager()->setNovelGameDataWithNovelId(static_cast<unsigned>(novelId),
                                                                         kSceneIdSchoolMap, kSceneIdSchoolMap);
      SceneManager::getInstance()->changeSceneDirect(kSceneIdStory, false);
      return true;
    }
  }
  m_lastApiKind = kApiKindSchoolStatus;
  const int keptMapId = Data::GameDataManager::sharedManager()->getOldSchoolMapData()->mapData.map.mapId;
  if (!m_schoolWork) m_schoolWork = std::make_unique<Work::SchoolWork>();
  m_schoolWork->setDelegate(this);
  // A kept map id of 0 means no map is kept yet, and map 1 is asked for.
  m_schoolWork->ApiRequestMapStatus(keptMapId != 0 ? keptMapId : 1);
  return true;
}

void SceneInterceptManager::callbackApiMapStatusParam() {
  SceneManager::getInstance()->changeSceneDirect(kSceneIdSchoolMap, false);
}

void SceneInterceptManager::callbackApiMapStatusError(int code, std::string message) { callbackApiError(code, message); }

// A due appointment whose student is not at the place entered is marked for the place scene.
bool SceneInterceptManager::checkAppointmentCharacter() {
  Data::SchoolMapGameData* map = Data::GameDataManager::sharedManager()->getSchoolMapGameData();
  if (!map || map->appointmentList.empty()) return false;
  Data::SchoolDataWork school;
  ZelvothTime* clock = ZelvothTime::sharedTime();
  for (const Work::MapAppointment& appointment : map->appointmentList) {
    // Each test drops an appointment that needs no mark: another place, not yet due, no chat row,
    // or a student who is there.
    if (appointment.endPlaceId != map->selectPlaceId) continue;
    if (!clock->beyondTime(ZelvothTime::getTimeFromAPIFormatJST(appointment.appointmentEndDatetime.c_str()))) continue;
    MChat chat;
    if (!school.getMChat(&chat, appointment.chatId)) continue;
    if (characterAtPlace(*map, appointment.endPlaceId, chat.characterId)) continue;
    map->appointmentFlg = true;
    // One match is enough for the single flag, and false is returned on each path so the place
    // still opens.
    return false;
  }
  return false;
}
