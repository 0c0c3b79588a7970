// @file The rescue raid's preparation scene.
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReversePreparation.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/core/GameDataManager.h"

// Selects the reverse variant of the shared preparation and completes the quest hand-over in
// prepareVisit.
CCBSceneRaidReversePreparation::CCBSceneRaidReversePreparation() : CCBSceneRaidPreparation(kReverse) {}

CCBSceneRaidReversePreparation::~CCBSceneRaidReversePreparation() = default;

void CCBSceneRaidReversePreparation::prepareVisit() {
  Data::GameDataManager* handOver = Data::GameDataManager::sharedManager();
  Data::RaidQuestData quest;
  handOver->getRaidQuestGameData(&quest);
  // Zero stands for no event: a handed-over id of 7 stays as it is, while 0 is replaced by the
  // running event's id.
  if (quest.eventId != 0) return;
  quest.eventId = Work::RaidWork::getRaidEventId();
  handOver->setRaidQuestGameData(&quest);
}
