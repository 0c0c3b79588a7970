// @file What scene 6008 needs on the device before it opens.
#include "Classes/ccb/scene/pvp/PvpBattleResources.h"

#include <algorithm>

#include "Classes/Work/PvpWork/PvpGameDataRules.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/core/GameDataManager.h"

namespace {

// Gathers card ids and stand images from the stored PvP record and hands the gathering functions
// to the scene intercept manager, keyed by scene id. Both card collectors funnel through this
// helper, which drops ids of zero or less and keeps the first place of a repeated id: 10, 11, 10,
// 0 becomes 10, 11. Each collector reads the record afresh and answers an empty list when it
// cannot be read.
void addOnce(std::vector<int>& ids, int id) {
  if (id > 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
}

void addDeck(std::vector<int>& ids, const Work::PvpBattleDeck& deck, int backMemberIndex) {
  for (const Work::PvpBattleCard& card : deck.mainPvpBattleCardList) {
    addOnce(ids, card.cardId);
    for (const Work::PvpBattleSubCard& sub : card.pvpBattleSubCardList) addOnce(ids, sub.cardId);
  }
  // The index selects a single back member; -1 or an index past the end adds nothing, so a deck
  // without a picked member is accepted.
  if (backMemberIndex >= 0 && backMemberIndex < static_cast<int>(deck.subPvpCardList.size())) {
    addOnce(ids, deck.subPvpCardList[backMemberIndex].cardId);
  }
}

}  // namespace

std::vector<int> PvpBattleResources::collectCards() {
  // The pick must come before the read: the record fetched below is a local copy and would
  // otherwise lack the new indexes.
  Work::PvpGameDataRules::pickBackMembers();
  Data::PvpGameData record;
  if (!Data::GameDataManager::sharedManager()->getPvpGameData(&record)) return {};
  std::vector<int> ids;
  addDeck(ids, record.battleData.userPvpBattleDeck, record.playerBackMemberIndex);
  addDeck(ids, record.battleData.targetUserPvpBattleDeck, record.enemyBackMemberIndex);
  return ids;
}

std::vector<SceneInterceptManager::StandImage> PvpBattleResources::collectStandImages() {
  Data::PvpGameData record;
  if (!Data::GameDataManager::sharedManager()->getPvpGameData(&record)) return {};
  return SceneInterceptManager::standImagesOf(record.battleData.superCooperationSerifMap,
                                              CCBPartsSCSkillEffect::kCostumeType);
}

std::vector<int> PvpBattleResources::collectOpponentCards() {
  Data::PvpGameData record;
  if (!Data::GameDataManager::sharedManager()->getPvpGameData(&record)) return {};
  std::vector<int> ids;
  for (const Work::PvpCard& card : record.targetUser.mainPvpCardList) {
    addOnce(ids, card.cardId);
    for (const Work::PvpSubCard& sub : card.pvpSubCardList) addOnce(ids, sub.cardId);
  }
  return ids;
}

void PvpBattleResources::registerWith(SceneInterceptManager* manager) {
  if (!manager) return;
  // Function pointers are registered, not results, so the record is read when a collector runs and
  // not at registration.
  manager->registerCardCollector(kScenePrepare, &PvpBattleResources::collectOpponentCards);
  manager->registerCardCollector(Work::PvpGameDataRules::kScenePlayback, &PvpBattleResources::collectCards);
  manager->registerStandImageCollector(Work::PvpGameDataRules::kScenePlayback, &PvpBattleResources::collectStandImages);
}
