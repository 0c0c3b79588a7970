// @file The rules by which the PvP screens store their answers in the PvP hand-over record and pick the next scene.
#include "Classes/Work/PvpWork/PvpGameDataRules.h"

#include <cstdio>
#include <string>

#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/work/PvPDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/platform/Random.h"

namespace Work {
namespace {

// Stores PvP answers in the shared hand-over record and returns the id of the scene to show next.
// The methods load a copy of the record, change it and store it again, so a change is lost unless
// store follows. The battle type is also saved in the user defaults; comparing it with a new
// answer reveals the start or end of a promotion. In that case a presentation scene comes first,
// and returnSceneId holds where finishPromotion goes afterwards.
Data::PvpGameData storedRecord() {
  Data::PvpGameData record;
  Data::GameDataManager::sharedManager()->getPvpGameData(&record);
  return record;
}

void store(const Data::PvpGameData& record) { Data::GameDataManager::sharedManager()->setPvpGameData(&record); }

// Gives 0 when no type has been saved yet; storeTopAnswer relies on this to skip the presentation.
int storedBattleType() {
  return CCUserDefault::sharedUserDefault()->getIntegerForKey(PvpGameDataRules::kBattleTypeKey, 0);
}

void writeBattleType(int type) {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  defaults->setIntegerForKey(PvpGameDataRules::kBattleTypeKey, type);
  defaults->flush();
}

std::string seasonRankKey(int seasonId) {
  char key[64];
  std::snprintf(key, sizeof key, PvpGameDataRules::kSeasonLastRankKey, seasonId);
  return key;
}

// Callers ask after the type has changed: arriving at promotion gives the start scene, any other
// type the failed scene.
int presentationFor(int battleType) {
  return battleType == PvpGameDataRules::kBattleTypePromotion ? PvpGameDataRules::kScenePromotionStart
                                                              : PvpGameDataRules::kScenePromotionFailed;
}

template <class List>
int randomIndex(const List& list, int current) {
  // An empty list keeps the current index, so the generator is not asked for a number below 0.
  if (list.empty()) return current;
  return static_cast<int>(engine::Random::getInstance()->nextBelow(static_cast<uint32_t>(list.size())));
}

// The battle points and their full-recovery time; for a season answer also the season rank and decks.
void storeTopStatus(const ApiPvpTopGetParam& answer) {
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  data->setPvpBp(answer.pvpUser.remainingOffensePoint);
  data->setPvpBpMaxRecoveryTime(ZelvothTime::getTimeFromAPIFormatJST(answer.pvpUser.offensePointMaxRecoveryDate));
  // Other answers stop here, leaving the cached season rank and decks untouched.
  if (answer.pvpBattleType != PvpGameDataRules::kBattleTypeSeason) return;
  Data::PvPDataWork pvp;
  pvp.setIUserSeasonPvpRank(answer.seasonPvpInfo.iuserSeasonPvpRank);
  for (const IUserSeasonPvpDeck& deck : answer.seasonPvpInfo.userSeasonPvpDeckList) pvp.setIUserSeasonPvpDeck(deck);
}

}  // namespace

int PvpGameDataRules::storeMatchingAnswer(const ApiPvpTargetsMatchingParam& answer) {
  Data::PvpGameData record = storedRecord();
  record.topData.pvpBattleType = answer.pvpBattleType;
  record.matchingData.pvpBattleType = answer.pvpBattleType;
  record.matchingData.matchingPvpTargetUserList = answer.matchingPvpTargetUserList;
  record.matchingData.ratingCount = answer.ratingCount;
  record.matchingData.rank = answer.rank;
  int next = kSceneSelectTarget;
  // Must be compared before writeBattleType below overwrites the saved type, or no change would be
  // seen.
  if (storedBattleType() != answer.pvpBattleType) {
    record.returnSceneId = kSceneSelectTarget;
    next = presentationFor(answer.pvpBattleType);
  }
  writeBattleType(answer.pvpBattleType);
  store(record);
  return next;
}

int PvpGameDataRules::storeTopAnswer(const ApiPvpTopGetParam& answer) {
  storeTopStatus(answer);
  Data::PvpGameData record = storedRecord();
  record.topData = answer;
  // Returns without saving the battle type, so a visit to the season top does not hide a later
  // change between the other types.
  if (answer.pvpBattleType == kBattleTypeSeason) {
    store(record);
    return kSceneSeasonTop;
  }
  int next = kSceneTop;
  const int stored = storedBattleType();
  // A presentation needs a known, non-season type that differs from the new one. If promotion was
  // saved and another non-season type arrives, the failed scene is next and returnSceneId leads
  // back to the top.
  if (stored != kBattleTypeSeason && stored != 0 && stored != answer.pvpBattleType) {
    record.returnSceneId = kSceneTop;
    next = presentationFor(answer.pvpBattleType);
  }
  writeBattleType(answer.pvpBattleType);
  store(record);
  return next;
}

int PvpGameDataRules::storeBattleAnswer(const ApiPvpBattleExecuteParam& answer) {
  Data::PvpGameData record = storedRecord();
  record.battleData = answer;
  record.topData.pvpUser = answer.pvpUser;
  store(record);
  return kScenePlayback;
}

int PvpGameDataRules::storeSeasonBattleAnswer(const ApiPvpBattleExecuteParam& answer, const PvpTargetUser& opponent) {
  Data::PvpGameData record = storedRecord();
  record.battleData = answer;
  record.topData.pvpUser = answer.pvpUser;
  record.targetUser = opponent;
  // Uses the rank from the stored top data, not the one this battle's answer brings.
  record.seasonRankBgNo = backgroundNumberFromRank(record.topData.seasonPvpInfo.seasonPvpRank);
  record.crownGapNoticeFlg = false;
  const std::string key = seasonRankKey(answer.seasonPvpResult.userSeasonPvpRank.seasonPvpId);
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  // Read before the new rank replaces it; -1 means no rank is saved for this season yet.
  record.lastSeasonRank = defaults->getIntegerForKey(key, -1);
  defaults->setIntegerForKey(key, answer.seasonPvpResult.seasonPvpRank);
  defaults->flush();
  store(record);
  return kScenePlayback;
}

int PvpGameDataRules::finishPlayback() {
  Data::PvpGameData record = storedRecord();
  const int battleType = record.battleData.pvpBattleType;
  int next = kSceneResult;
  // A promotion has ended when the saved type is promotion but the battle's is not; the win flag
  // then picks the won or failed scene, with the result scene to follow. Otherwise the result
  // comes directly, and -1 clears any return scene.
  if (storedBattleType() != kBattleTypePromotion || battleType == kBattleTypePromotion) {
    record.returnSceneId = -1;
  } else {
    record.returnSceneId = kSceneResult;
    next = record.battleData.win ? kScenePromotionWon : kScenePromotionFailed;
  }
  store(record);
  writeBattleType(battleType);
  return next;
}

PvpGameDataRules::Change PvpGameDataRules::finishPromotion() {
  Data::PvpGameData record = storedRecord();
  // Decided before the return scene is cleared, so a stored one is used a single time. With
  // nothing stored (-1), the change leads to the top scene.
  const Change change = record.returnSceneId > 0 ? Change { record.returnSceneId, false } : Change { kSceneTop, true };
  record.returnSceneId = -1;
  store(record);
  return change;
}

void PvpGameDataRules::pickBackMembers() {
  Data::PvpGameData record = storedRecord();
  const ApiPvpBattleExecuteParam& battle = record.battleData;
  record.playerBackMemberIndex = randomIndex(battle.userPvpBattleDeck.subPvpCardList, record.playerBackMemberIndex);
  record.enemyBackMemberIndex = randomIndex(battle.targetUserPvpBattleDeck.subPvpCardList, record.enemyBackMemberIndex);
  store(record);
}

// Bands by upper limit: 7 and below give 1, 8 to 12 give 2, 13 to 19 give 3, 20 to 23 give 4, and
// 24 upwards gives 5. Zero and negative ranks also fall into 1.
int PvpGameDataRules::backgroundNumberFromRank(int rank) {
  if (rank < 8) return 1;
  if (rank < 13) return 2;
  if (rank < 20) return 3;
  if (rank <= 23) return 4;
  return 5;
}

}  // namespace Work
