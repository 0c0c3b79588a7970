// @file What the raid and rescue tops share.
#include "Classes/ccb/scene/raid/RaidTopSupport.h"

#include "Classes/Work/RaidWork.h"
#include "Classes/core/GameDataManager.h"

namespace RaidTopSupport {

void storeQuestEvent() {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  Data::RaidQuestData quest;
  data->getRaidQuestGameData(&quest);
  quest.eventId = Work::RaidWork::getRaidEventId();
  data->setRaidQuestGameData(&quest);
}

}  // namespace RaidTopSupport
