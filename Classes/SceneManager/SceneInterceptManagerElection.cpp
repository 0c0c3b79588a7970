// @file The scene intercept manager's election rows: the election top before 25000 and the chosen student's voting top before 25001.
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ElectionWork/ElectionWork.h"
#include "Classes/core/GameDataManager.h"

namespace {

constexpr SceneInterceptManager::SceneId kSceneIdElectionTop = 25000;
constexpr SceneInterceptManager::SceneId kSceneIdElectionDetail = 25001;

}  // namespace

bool SceneInterceptManager::callElectionTop() {
  m_lastApiKind = kApiKindElectionTop;
  if (!m_electionWork) m_electionWork = std::make_unique<Work::ElectionWork>();
  m_electionWork->setDelegate(this);
  m_electionWork->ApiRequestElectionTop();
  return true;
}

// Without a chosen student the detail has nothing to show: the top opens instead.
bool SceneInterceptManager::callElectionDetail() {
  Data::ElectionGameData election;
  Data::GameDataManager::sharedManager()->getElectionGameData(&election);
  const int characterId = election.selectedCharacter.characterId;
  if (characterId == 0) return callElectionTop();
  m_lastApiKind = kApiKindElectionVotingTop;
  if (!m_electionWork) m_electionWork = std::make_unique<Work::ElectionWork>();
  m_electionWork->setDelegate(this);
  m_electionWork->ApiRequestElectionVotingTop(characterId);
  return true;
}

void SceneInterceptManager::callbackApiElectionTop() {
  SceneManager::getInstance()->changeSceneDirect(kSceneIdElectionTop, false);
}

void SceneInterceptManager::callbackApiElectionVotingTop(Work::ApiElectionVotingTop /*votingTop*/) {
  SceneManager::getInstance()->changeSceneDirect(kSceneIdElectionDetail, false);
}

void SceneInterceptManager::callbackApiElectionError(int code, std::string message) { callbackApiError(code, message); }
