// @file The mission service's requests and how their answers are stored.
#include "Classes/Work/MissionWork.h"

#include <cstring>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ApiCommonResponse.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/bridge/FoxPlugin.h"
#include "Classes/network/ApiRequestGenerator.h"
#include "data/user/MyUserData.h"
#include "data/master/RowFiller.h"
#include "data/work/SchoolDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace Work {

namespace {

// Sends the four mission requests and files their answers in the cached school data, the album
// record or the home manager. Each public request method first stores its kind and ids in members,
// then calls sendCurrent, which builds the body from them. A failed connection goes through
// sendCurrent again, and onAnswer picks the handler by the same kind. These members therefore have
// to stay unchanged until the answer has been handled. The delegate, when set, is told after the
// answer's cached rows are written.
constexpr int kSceneIdHome = 1000;
constexpr int kFirstMainMissionId = 1;

Network::ApiRequestGenerator* generator() { return Network::ApiRequestGenerator::sharedApiGenerator(); }

// The options are built in a function because the base class constructor needs them complete,
// before any member of MissionWork exists.
ApiRequestWork::RoadOptions missionRoad() {
  ApiRequestWork::RoadOptions options;
  options.giveUpText = MissionWork::kGiveUpText;
  options.resetCountOnGiveUp = true;
  return options;
}

// Writes the current user's status row for one main mission. Both the status answer and the clear
// answer go through here.
void storeMainMissionStatus(int mainMissionId, int statusType) {
  IUserMainMission row;
  row.mainMissionId = mainMissionId;
  row.userId = Data::MyUserData::getMyUserId();
  row.statusType = statusType;
  Data::SchoolDataWork().setIUserMainMission(row);
}

}  // namespace

MissionWork::MissionWork() : ApiRequestWork(missionRoad()) {}

MissionWork::~MissionWork() { delegate = nullptr; }

// ---- requests ----

void MissionWork::ApiRequestMissionStatus() {
  // The kind is set before sending because sendCurrent and later onAnswer both choose by it.
  m_requestKind = kRequestMissionStatus;
  sendCurrent();
}

void MissionWork::ApiRequestCharaMissionStatus(int characterId) {
  m_requestKind = kRequestCharaMissionStatus;
  m_characterId = characterId;
  sendCurrent();
}

void MissionWork::ApiRequestMissionAccept(int missionId, int missionType) {
  m_requestKind = kRequestAccept;
  m_missionId = missionId;
  m_missionType = missionType;
  sendCurrent();
}

void MissionWork::ApiRequestMissionClear(int missionId, int missionType) {
  m_requestKind = kRequestClear;
  // The id and type serve more than the request body: applyClear reads them again, as it decides
  // by what was asked and not by the answer.
  m_missionId = missionId;
  m_missionType = missionType;
  sendCurrent();
}

void MissionWork::sendCurrent() {
  // Makes the body only for the accept and clear requests. The generator takes the type first and
  // the id second, the reverse of the public methods.
  const auto missionBody = [this] {
    return generator()->createRequestDictionaryForSchoolUpDate(static_cast<unsigned int>(m_missionType),
                                                               static_cast<unsigned int>(m_missionId));
  };
  switch (m_requestKind) {
    case kRequestMissionStatus:
      send(kApiMissionStatus, generator()->createRequestDictionaryForDefault(), true);
      return;
    case kRequestCharaMissionStatus:
      send(kApiCharaMissionStatus,
           generator()->createRequestDictionaryCharacterId(static_cast<unsigned int>(m_characterId)), true);
      return;
    case kRequestAccept: send(kApiAccept, missionBody()); return;
    case kRequestClear: send(kApiClear, missionBody()); return;
    default: return;
  }
}

void MissionWork::onConnectionFailed(int code) {
  CCLog("MissionWork: request kind %d failed (%d); sent again", m_requestKind, code);
  // The members still hold the failed request, so the same kind goes out with the same ids.
  sendCurrent();
}

void MissionWork::onErrorAnswer(CCDictionary* /*answer*/, const ApiCommonResponse& common) {
  SceneManager::getInstance()->changeSceneForError(common.errorMessage, kSceneIdHome, common.errorTitle);
}

// ---- answers ----

void MissionWork::onAnswer(CCDictionary* answer) {
  switch (m_requestKind) {
    case kRequestMissionStatus: applyMissionStatus(answer); return;
    case kRequestCharaMissionStatus: applyCharaMissions(answer); return;
    case kRequestAccept:
      // Accepting stores nothing here; the delegate is only told that the request went through.
      if (delegate) delegate->callbackMissionAccept();
      return;
    case kRequestClear: applyClear(answer); return;
    default: return;
  }
}

void MissionWork::applyMissionStatus(CCDictionary* answer) {
  Mission mission;
  WorkParameter::getMissionFromCCDictionary(answer, &mission);
  if (mission.missionId == 0) engine::assertFailed("questMission.missionId is invalid value!!!!!");
  Data::SchoolDataWork school;
  for (const MissionProgress& progress : mission.missionProgressList) {
    MMainMissionCondition condition;
    // The text the server shows for a condition replaces the value in the cached master row. A
    // condition that isn't cached is skipped, and the others are still updated.
    if (!school.getMMainMissionCondition(&condition, mission.missionId, progress.missionConditionId)) continue;
    Data::RowFiller::copyText(condition.value, sizeof(condition.value), progress.viewValue);
    school.setMMainMissionCondition(condition);
  }
  // The detail row has room for one condition, so the first progress entry stands for the mission.
  // Without an entry neither the status nor the detail row is written, but the delegate still gets
  // the mission.
  if (!mission.missionProgressList.empty()) {
    const MissionProgress& first = mission.missionProgressList.front();
    storeMainMissionStatus(mission.missionId, mission.missionStatus);
    IUserMainMissionDetail detail;
    detail.mainMissionId = mission.missionId;
    detail.userId = Data::MyUserData::getMyUserId();
    detail.clearFlg = first.clearFlg ? 1 : 0;
    detail.mainMissionConditionId = first.missionConditionId;
    detail.progress = MissionRules::storedProgress(first);
    school.setIUserMainMissionDetail(detail);
  }
  if (delegate) delegate->callbackMissionStatus(mission);
}

void MissionWork::applyCharaMissions(CCDictionary* answer) {
  // The cast gives null when the key is missing or holds something else. Nothing is stored then,
  // yet the delegate is still called.
  auto* list = dynamic_cast<CCArray*>(answer->objectForKey("missionList"));
  if (list) {
    Data::SchoolDataWork school;
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    Data::AlbumGameData album;
    // The album record is fetched once, extended in the loop and written back once after it;
    // without the final set the added missions would be lost.
    data->getAlbumGameData(&album);
    const int userId = Data::MyUserData::getMyUserId();
    for (unsigned int i = 0; i < list->count(); ++i) {
      Mission mission;
      WorkParameter::getMissionFromCCDictionary(dynamic_cast<CCDictionary*>(list->objectAtIndex(i)), &mission);
      if (!mission.missionProgressList.empty()) {
        const MissionProgress& first = mission.missionProgressList.front();
        IUserCharacterMissionDetail detail;
        detail.userId = userId;
        detail.characterMissionId = mission.missionId;
        detail.clearFlg = first.clearFlg ? 1 : 0;
        detail.characterMissionClearConditionId = first.missionConditionId;
        detail.progress = MissionRules::storedProgress(first);
        school.setIUserCharacterMissionDetail(detail);
      }
      // The status row is written even for a mission without progress entries, unlike the detail
      // row above.
      IUserCharacterMission row;
      row.userId = userId;
      row.characterMissionId = mission.missionId;
      row.statusType = mission.missionStatus;
      school.setIUserCharacterMission(row);
      album.missionList.push_back(mission);
    }
    data->setAlbumGameData(&album);
  }
  if (delegate) delegate->callbackCharaMissionStatus();
}

void MissionWork::applyClear(CCDictionary* answer) {
  SchoolClearParam clear;
  WorkParameter::getSchoolClearParamFromCCDictionary(answer, &clear);
  Data::SchoolDataWork school;
  switch (m_missionType) {
    case MissionRules::kTypeMain: {
      IUserMainMission first;
      // Clearing any main mission also settles mission 1 if its row still stands at achieved (2):
      // it moves to cleared (3). A missing row or another status is left alone.
      if (school.getIUserMainMission(&first, Data::MyUserData::getMyUserId(), kFirstMainMissionId) &&
          first.statusType == MissionRules::kStatusAchieved) {
        first.statusType = MissionRules::kStatusCleared;
        school.setIUserMainMission(first);
      }
      if (m_missionId == kAdConversionMissionId) FoxPlugin::sendLtv(kAdConversionEvent);
      storeMainMissionStatus(m_missionId, MissionRules::kStatusCleared);
      break;
    }
    case MissionRules::kTypeCharacter: {
      Data::GameDataManager* data = Data::GameDataManager::sharedManager();
      Data::AlbumGameData album;
      data->getAlbumGameData(&album);
      // For a character mission only the cleared id is noted in the album record; no status row
      // changes here.
      album.clearedStoryMissionId = m_missionId;
      data->setAlbumGameData(&album);
      break;
    }
    case MissionRules::kTypeDaily: MyPageManager::sharedManager()->setNewArrivalsList(clear.newArrivals); break;
    default: break;
  }
  if (delegate) delegate->callbackMissionClear();
  // The next daily mission is handed over after the callback, so during callbackMissionClear the
  // home manager still holds the earlier one. m_missionType is read again here, so the delegate
  // must keep this object alive and start no request of another type in the callback.
  if (m_missionType == MissionRules::kTypeDaily) MyPageManager::sharedManager()->setDailyMissionStatus(clear.nextMission);
}

// ---- queries ----

int MissionWork::getNextDailyMission(int dailyMissionId) {
  Data::SchoolDataWork school;
  MDailyMission row;
  if (!school.getMDailyMission(&row, dailyMissionId)) return 0;
  for (const MDailyMission& next : school.getDailyMissionListFromWeek(row.targetDayOfWeek)) {
    // Only the directly following number counts: after sequence 3 a list that goes on with 5 gives
    // 0. MissionRules::advanceDailyMission, by contrast, accepts any later sequence that has
    // conditions.
    if (next.missionSeq == row.missionSeq + 1) return next.dailyMissionId;
  }
  return 0;
}

bool MissionWork::storyBadge(int questChapterId, int mainMissionId) {
  if (mainMissionId < 1) return false;
  MMainMission row;
  // The chapter is compared only when the master row is found; for an unknown mission the held
  // mission data alone decides.
  if (Data::SchoolDataWork().getMMainMission(&row, mainMissionId) && row.questChapterId != questChapterId) return false;
  Data::MissionGameData held;
  Data::GameDataManager::sharedManager()->getMissionGameData(&held);
  if (held.missionProgressList.empty()) return false;
  // A cleared first condition shows the badge whatever the status. Otherwise only a mission not
  // yet accepted (0) does, so one in progress shows none.
  if (held.missionProgressList.front().clearFlg) return true;
  return held.missionStatus == MissionRules::kStatusNotAccepted;
}

std::string MissionWork::getSplitedString(const std::string& text, const std::string& delimiter, int part) {
  // Searching for an empty delimiter would succeed at position 0, so it is treated as not found.
  const size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter);
  if (at == std::string::npos) return engine::assertFailedReturn(std::string(), "区切り文字が見つかりませんでした。");
  if (part == 0) return text.substr(0, at);
  // Only the first delimiter splits: "a,b,c" at "," gives "a" for part 0 and "b,c" for any other
  // part.
  return text.substr(at + delimiter.size());
}

}  // namespace Work
