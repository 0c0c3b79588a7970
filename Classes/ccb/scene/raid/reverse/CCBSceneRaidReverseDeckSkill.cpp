// @file The rescue raid's skill list (14509).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSkill.h"

#include "Classes/core/GameDataManager.h"

// Builds the skill list through createPart and answers partyAttribute with the raid class that the
// shared game data holds at the moment of the call.
CCBSceneRaidReverseDeckSkill* CCBSceneRaidReverseDeckSkill::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseDeckSkill>(parent, reader);
}

int CCBSceneRaidReverseDeckSkill::partyAttribute() const {
  return Data::GameDataManager::sharedManager()->raidGameData().raidClassType;
}
