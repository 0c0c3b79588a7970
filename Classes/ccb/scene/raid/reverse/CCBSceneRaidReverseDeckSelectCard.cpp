// @file The rescue raid's card picker (14510).
#include "Classes/ccb/scene/raid/reverse/CCBSceneRaidReverseDeckSelectCard.h"

#include "Classes/core/GameDataManager.h"

// Points the raid card picker at the current class's party; the class is read from the shared game
// data at each call, with no copy kept here.
CCBSceneRaidReverseDeckSelectCard* CCBSceneRaidReverseDeckSelectCard::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBSceneRaidReverseDeckSelectCard>(parent, reader);
}

int CCBSceneRaidReverseDeckSelectCard::partyAttribute() const {
  return Data::GameDataManager::sharedManager()->raidGameData().raidClassType;
}
