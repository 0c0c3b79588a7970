// @file The scene intercept manager's room step: the room get or visit before the room scene (30000), and the room resources of the scenes that show mini characters.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MiniVothDownloadWork.h"
#include "Classes/Work/MiniVothWork.h"
#include "Classes/core/GameDataManager.h"

namespace {

using SceneId = SceneInterceptManager::SceneId;

// The scenes whose mini characters must be on the device before they open.
constexpr SceneId kRoomResourceScenes[] = { 4001, 6001, 6008, 15005, 16008 };

SceneInterceptManager::RoomResourceChecks& roomResourceChecks() {
  static SceneInterceptManager::RoomResourceChecks checks;
  return checks;
}

int visitTarget(const Data::GameDataManager& data) {
  const int target = data.getMinivothVisitUserId();
  return target > 0 ? target : data.m_minivothVisitUserId;
}

}  // namespace

void MinivothRoomListener::callbackApiRoomGet() { m_manager->minivothRoomAnswered(false); }

void MinivothRoomListener::callbackApiRoomVisit() { m_manager->minivothRoomAnswered(true); }

void MinivothRoomListener::callbackApiError(int code, std::string message) { m_manager->callbackApiError(code, message); }

void MinivothRoomListener::callbackResourceDownload(int /*downloadType*/) { m_manager->minivothResourcesDownloaded(); }

void SceneInterceptManager::setRoomResourceChecks(RoomResourceChecks checks) { roomResourceChecks() = std::move(checks); }

bool SceneInterceptManager::checkMinovothResourceDownload(SceneId id) {
  if (id == kSceneIdRoom) {
    m_targetSceneId = id;
    Data::GameDataManager* data = Data::GameDataManager::sharedManager();
    // The work before may still be reporting to this manager: it goes when this one reports.
    m_finishedMiniVothWork = std::move(m_miniVothWork);
    m_miniVothWork = std::make_unique<Work::MiniVothWork>();
    m_miniVothWork->setDelegate(&m_minivothListener);
    // A random visit asks the server for any room (target 0); the screens that open a visit
    // set the target, the profile through its setter.
    const int target = data->m_minivothVisitFlag ? 0 : visitTarget(*data);
    if (!data->m_minivothVisitFlag && target < 1) {
      m_lastApiKind = kApiKindRoomGet;
      m_miniVothWork->ApiRequestRoomGet();
    } else {
      m_lastApiKind = kApiKindRoomVisit;
      m_miniVothWork->ApiRequestRoomVisit(target);
    }
    return true;
  }
  if (std::find(std::begin(kRoomResourceScenes), std::end(kRoomResourceScenes), id) == std::end(kRoomResourceScenes)) {
    return false;
  }
  const RoomResourceChecks& checks = roomResourceChecks();
  if (!checks.scene) return false;
  IdLists interiors;
  IdLists gimmicks;
  IdLists characters;
  checks.scene(id, interiors, gimmicks, characters);
  if (interiors.empty() && gimmicks.empty() && characters.empty()) return false;
  m_targetSceneId = id;
  m_minivothDownloadForRoom = false;
  m_finishedMiniVothDownloadWork = std::move(m_miniVothDownloadWork);
  m_miniVothDownloadWork = std::make_unique<Work::MiniVothDownloadWork>();
  m_miniVothDownloadWork->setDelegate(&m_minivothListener);
  m_miniVothDownloadWork->ApiRequestResourceEtc(interiors, gimmicks, characters, 0);
  return true;
}

// The room's answer is in the hand-over record: its missing files and its room version come
// first, then the room scene.
void SceneInterceptManager::minivothRoomAnswered(bool visit) {
  Data::MinivothGameData record;
  Data::GameDataManager::sharedManager()->getMinivothGameData(&record);
  IdLists interiors;
  IdLists gimmicks;
  IdLists characters;
  const RoomResourceChecks& checks = roomResourceChecks();
  const auto& check = visit ? checks.visit : checks.room;
  if (check) check(interiors, gimmicks, characters);
  const int roomVersion = visit ? record.roomVisit.roomResourceVersion : record.roomGet.roomResourceVersion;
  m_minivothDownloadForRoom = true;
  m_finishedMiniVothDownloadWork = std::move(m_miniVothDownloadWork);
  m_miniVothDownloadWork = std::make_unique<Work::MiniVothDownloadWork>();
  m_miniVothDownloadWork->setDelegate(&m_minivothListener);
  m_miniVothDownloadWork->ApiRequestResourceEtc(interiors, gimmicks, characters, roomVersion);
}

void SceneInterceptManager::minivothResourcesDownloaded() {
  if (m_minivothDownloadForRoom) {
    m_minivothDownloadForRoom = false;
    SceneManager::getInstance()->changeSceneDirect(kSceneIdRoom, false);
    return;
  }
  continueAfter(kStepRoom);
}
