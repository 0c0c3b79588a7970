// @file The scene intercept manager's PvP row: the PvP top before the PvP top (6000) and the season top (6050).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/core/GameDataManager.h"

// Asks for the PvP top and holds the scene change back by returning true. The answer's callback
// stores it and opens whichever scene the storing rules pick; errors go to callbackApiError.
bool SceneInterceptManager::callPvpRequest() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setFromGachaResult(false);
  data->setPvpGameDataKeepCount(0);
  m_lastApiKind = kApiKindPvpTop;
  if (!m_pvpWork) m_pvpWork = std::make_unique<Work::PvpWork>();
  m_pvpWork->setDelegate(this);
  m_pvpWork->ApiRequestPvpTopGet();
  return true;
}

void SceneInterceptManager::getPvpTopApiCallback(Work::ApiPvpTopGetParam param) {
  const int next = Work::PvpGameDataRules::storeTopAnswer(param);
  // The intercept step is left out here, since passing it again could send the same request once
  // more.
  SceneManager::getInstance()->changeSceneNoIntercept(next, false);
}

void SceneInterceptManager::PvpWorkRequestErrorCallback(int code, std::string message) {
  callbackApiError(code, message);
}
