// @file What scene 7008 needs on the device before it opens.
#include "Classes/ccb/scene/quest/QuestBossResources.h"

#include "Classes/core/GameDataManager.h"

// Reads the hand-over record at the moment of the call, so registering the collector early is
// fine; a card id of 0 or below yields an empty list.
std::vector<int> QuestBossResources::collectCards() {
  const Data::QuestGameData* record = Data::GameDataManager::sharedManager()->getQuestGameData();
  if (!record || record->chapter.chapterCharacterCardId <= 0) return {};
  return { record->chapter.chapterCharacterCardId };
}

void QuestBossResources::registerWith(SceneInterceptManager* manager) {
  if (!manager) return;
  manager->registerCardCollector(kSceneBoss, &QuestBossResources::collectCards);
}
