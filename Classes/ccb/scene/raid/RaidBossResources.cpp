// @file What the raid boss playback scenes need on the device before they open.
#include "Classes/ccb/scene/raid/RaidBossResources.h"

#include "Classes/core/GameDataManager.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"

// Reads the answer stored in the game data at the time of the call. A front card is left out when
// its card box lookup fails or gives a card id of 0 or less, and two cards with the same id put
// that id in the list twice.
std::vector<int> RaidBossResources::collectCards() {
  const Work::APIRaidBossExecuteParam& answer = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  std::vector<int> cardIds;
  Data::CardDataWork cards;
  for (const Work::RaidBossBattleFrontCard& front : answer.raidBossBattleDeck.mainRaidBossBattleCardList) {
    IUserCard card;
    if (cards.getIUserCard(&card, front.userCardId) && card.cardId > 0) cardIds.push_back(card.cardId);
  }
  return cardIds;
}

void RaidBossResources::registerWith(SceneInterceptManager* manager) {
  if (!manager) return;
  manager->registerCardCollector(kScenePlayback, &RaidBossResources::collectCards);
  manager->registerCardCollector(kSceneReversePlayback, &RaidBossResources::collectCards);
}
