// @file The scene intercept manager's wish rows: the create challenge's data before 15002 and the round history before 15006.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/WishWork.h"
#include "Classes/core/GameDataManager.h"

namespace {

// Fetches wish data before screens 15002 and 15006 open. Each call method sends its request for
// the event from getWishEventId through the shared m_wishWork and returns true to hold the change
// back; WishInterceptListener takes the answer, stores it and opens the screen directly.
constexpr SceneInterceptManager::SceneId kSceneIdWishChallenge = 15002;
constexpr SceneInterceptManager::SceneId kSceneIdWishRoundHistory = 15006;

}  // namespace

bool SceneInterceptManager::callWishChallengeGet() {
  m_lastApiKind = kApiKindWishChallengeGet;
  if (!m_wishWork) m_wishWork = std::make_unique<Work::WishWork>();
  m_wishWork->setDelegate(&m_wishListener);
  m_wishWork->ApiRequestWishChallengeGet(Work::WishWork::getWishEventId());
  return true;
}

bool SceneInterceptManager::callWishRoundResultHistory() {
  m_lastApiKind = kApiKindRoundResultHistory;
  if (!m_wishWork) m_wishWork = std::make_unique<Work::WishWork>();
  m_wishWork->setDelegate(&m_wishListener);
  m_wishWork->ApiRequestRoundResultHistory(Work::WishWork::getWishEventId());
  return true;
}

void WishInterceptListener::callbackApiWishChallengeGet(Work::ApiWishChallengeGetParam param) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The whole record is read first and written back after one field has changed; starting from an
  // empty one would wipe the other wish data.
  Data::WishGameData wish;
  data->getWishGameData(&wish);
  wish.challengeGet = param;
  data->setWishGameData(&wish);
  SceneManager::getInstance()->changeSceneDirect(kSceneIdWishChallenge, false);
}

void WishInterceptListener::callbackApiRoundResultHistory(Work::ApiRoundResultHistoryParam param) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::WishGameData wish;
  data->getWishGameData(&wish);
  // Only the owner detail and the round list are replaced; anything else in roundResultHistory
  // keeps its stored value.
  wish.roundResultHistory.ownerDetail = param.ownerDetail;
  wish.roundResultHistory.roundResultHistoryList = param.roundResultHistoryList;
  data->setWishGameData(&wish);
  SceneManager::getInstance()->changeSceneDirect(kSceneIdWishRoundHistory, false);
}

void WishInterceptListener::callbackWishError(int code, std::string message) {
  // Errors are handed to the manager, whose m_lastApiKind was set when the request was sent.
  m_manager->callbackApiError(code, message);
}
