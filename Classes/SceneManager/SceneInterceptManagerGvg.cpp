// @file The scene intercept manager's guild-battle row: the battle status before the guild-battle screen (16001).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"

namespace {

// Fetches the guild-battle status before screen 16001 opens. callGvgRequest sends the request and
// returns true to hold the change back; the answer's callback stores the status and then opens the
// screen directly, while an error goes to callbackApiError.
constexpr SceneInterceptManager::SceneId kSceneIdGvgBattle = 16001;

}  // namespace

bool SceneInterceptManager::callGvgRequest() {
  m_lastApiKind = kApiKindGvgBattleStatus;
  if (!m_gvgWork) m_gvgWork = std::make_unique<Work::GvgWork>();
  m_gvgWork->setDelegate(this);
  const std::string date = GvgManager::sharedManager()->getGvgBattleHistoryDate();
  m_gvgWork->ApiRequestBattleStatus(date.c_str(), true);
  return true;
}

void SceneInterceptManager::callbackGvgBattleStatus(Work::APIGvgBattleStatus param) {
  GvgManager* manager = GvgManager::sharedManager();
  manager->storeBattleStatus(param);
  // Cleared before the screen opens, so it does not start with the outcome of an earlier attack.
  manager->setLastAttackOutcome(0);
  manager->setReturnedFromAttack(false);
  SceneManager::getInstance()->changeSceneDirect(kSceneIdGvgBattle, false);
}

void SceneInterceptManager::callbackGvgError(int resultCode, std::string message) {
  callbackApiError(resultCode, message);
}
