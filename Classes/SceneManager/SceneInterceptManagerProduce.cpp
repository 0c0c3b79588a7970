// @file The scene intercept manager's produce row: the quest data of the kept event and quest before the play screen (13001).
#include "Classes/SceneManager/SceneInterceptManager.h"

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ProduceEventWork.h"
#include "Classes/core/GameDataManager.h"

bool SceneInterceptManager::callProduceEvent() {
  Data::ProduceEventData produce;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&produce);
  m_lastApiKind = Work::ProduceEventWork::kApiProduceGet;
  if (!m_produceWork) m_produceWork = std::make_unique<Work::ProduceEventWork>();
  m_produceWork->SetCallback(&m_produceListener);
  m_produceWork->ApiRequestProduceGet(produce.produceEventId, produce.produceEventQuestId);
  return true;
}

void ProduceInterceptListener::onProduceEventSuccess() {
  SceneManager::getInstance()->changeSceneDirect(Work::ProduceEventWork::kSceneIdProducePlay, false);
}
