// @file The wish work's three results that change the most: a quest step, a treasure draw and a rival battle; and the rival battle's copy for the battle details.
#include "Classes/Work/PvpWork/BattleExecuteParam.h"
#include "Classes/Work/PvpWork/PvpUtil.h"
#include "Classes/Work/PvpWork/PvpWork.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/Work/UserRowStore.h"
#include "Classes/Work/WishWork.h"
#include "Classes/Work/WorkParameter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/local/OtherDataManager.h"
#include "data/master/RowFiller.h"
#include "data/user/MyUserData.h"
#include "data/work/CardDataWork.h"
#include "data/work/CharacterDataWork.h"
#include "data/work/GiftDataWork.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"

namespace Work {

namespace {

constexpr int kResultLevelUp = 2;
constexpr int kResultItemDrop = 3;
constexpr int kRewardTypeItem = 1;
constexpr int kRewardTypeCoin = 11;
constexpr int kQuestStatusHuntOver = 1;
constexpr size_t kRecoveryTimeLength = 64;

Data::GameDataManager* handOver() { return Data::GameDataManager::sharedManager(); }

// Whether the answer carries the named record at all (an absent one is not written).
bool carries(CCDictionary* answer, const char* key) {
  // A missing key and a value of another type both give false, so the row in question stays as
  // stored instead of being overwritten with values the answer never sent.
  return dynamic_cast<CCDictionary*>(answer->objectForKey(key)) != nullptr;
}

void storeRecoveryTime(IUserStatus* status, const std::string& text) {
  // The limit is the smaller of the field's own size and 65, that is 64 characters and the
  // terminator, so it cannot exceed the field.
  Data::RowFiller::copyText(status->maxVitalRecoveryTime,
                            std::min(sizeof status->maxVitalRecoveryTime, kRecoveryTimeLength + 1), text);
}

// For rewards, which state how many were gained: the count is added to the cached one. Running it
// twice for one answer would count the reward twice.
void addConsumeItem(int itemId, int count) {
  IUserConsumeItem row = UserRowStore::cachedConsumeItem(itemId);
  row.count += count;
  UserRowStore::storeConsumeItem(row);
}

// Each record is stored only if the answer carries it. The existing row is read first and the
// answer's values are laid over it, so what the copy does not touch keeps its stored value.
void storeStepRows(CCDictionary* answer, const ApiWishQuestExecuteParam& step) {
  Data::CardDataWork cards;
  if (carries(answer, "userCard")) {
    // Zeroed first, so that the row has defined contents before the lookup fills it.
    IUserCard row {};
    cards.getIUserCard(&row, step.userCard.userCardId);
    WorkParameter::copyUserCardParam(&row, &step.userCard);
    cards.setIUserCard(row);
  }
  if (carries(answer, "userCharacter")) {
    Data::CharacterDataWork characters;
    IUserCharacter row {};
    characters.getIUserCharacter(&row, step.userCharacter.userId, step.userCharacter.characterId);
    WorkParameter::copyUserCharacterParam(&row, &step.userCharacter);
    characters.setIUserCharacter(row);
  }
  if (carries(answer, "userCardDictionary")) {
    const UserCardDictionary& entry = step.userCardDictionary;
    IUserCardDictionary row {};
    cards.getIUserCardDictionary(&row, entry.userId, entry.cardId, entry.limitBreakCount);
    WorkParameter::copyUserCardDictionaryParam(&row, &entry);
    cards.setIUserCardDictionary(row);
  }
  if (carries(answer, "userGift")) {
    // No stored row is looked up here: the gift is built from zeroes and the answer alone.
    IUserGift row {};
    WorkParameter::copyUserGiftParam(&row, &step.userGift);
    Data::GiftDataWork().setIUserGift(row);
  }
}

// The used expiring stocks are emptied first, then the server's remaining rows written.
void storeExpiringStocks(const std::vector<WishPvpConsumedItem>& used,
                         const std::vector<IUserConsumeItemExpire>& remaining) {
  Data::ItemDataWork items;
  const int userId = Data::MyUserData::getMyUserId();
  // The order matters for a stock found in both lists. If a used item has stocks of 2 and 3 and
  // the server returns only the second with 1 left, both go to 0 and the second is then set to 1.
  // In the reverse order the server's count would be wiped out.
  for (const WishPvpConsumedItem& item : used) {
    for (IUserConsumeItemExpire stock : items.getIUserConsumeItemExpireList(userId, item.itemId)) {
      stock.count = 0;
      items.setIUserConsumeItemExpire(stock);
    }
  }
  for (const IUserConsumeItemExpire& stock : remaining) items.setIUserConsumeItemExpire(stock);
}

}  // namespace

// Everything is stored before the delegate hears of it. The returned call holds its own copy of
// the result, but it reaches the delegate through this object, which must still exist when the
// call runs.
WishWork::Tell WishWork::ApiCallbackWishQuestExecute(CCDictionary* answer) {
  ApiWishQuestExecuteParam step;
  WorkParameter::getApiWishQuestExecuteParamFromCCDictionary(answer, &step);
  updateWishBingo(step.bingoInfo);
  updateWishRoulette(step.rouletteInfo);
  // Starting from the cached status keeps the fields that a quest step does not set.
  IUserStatus status = UserRowStore::cachedStatus();
  storeRecoveryTime(&status, step.maxVitalRecoveryTime);
  status.maxVital = step.maxVital;
  status.level = step.level;
  status.exp = step.exp;
  status.maxCardNum = step.maxCardNum;
  UserRowStore::storeStatus(status);
  storeStepRows(answer, step);
  IUserMoney money = UserRowStore::cachedMoney();
  // The step reports the new coin total, so it replaces the cached value; a treasure draw reports
  // gains, which are added.
  money.coin = step.coin;
  UserRowStore::storeMoney(money);
  // Only a level-up moves this time to the present on the game clock; other results leave it as it
  // was.
  if (step.resultType == kResultLevelUp) {
    handOver()->setPvpBpMaxRecoveryTime(ZelvothTime::sharedTime()->getNowTimeJST());
  }
  // Only an item drop goes into the item counts; a card drop names a card id.
  if (step.resultType == kResultItemDrop && step.dropReward.rewardType == kRewardTypeItem) {
    addConsumeItem(step.dropReward.rewardId, step.dropReward.count);
  }
  return [this, step] { if (m_delegate) m_delegate->callbackApiWishQuestExecute(step); };
}

WishWork::Tell WishWork::ApiCallbackWishQuestTreasureExecute(CCDictionary* answer) {
  ApiWishQuestTreasureExecuteParam draw;
  WorkParameter::getApiWishQuestTreasureExecuteParamFromCCDictionary(answer, &draw);
  // Type 3 leaves the bingo and roulette of the hand-over record as they were. The type is the
  // request's stored argument, so it must be read here, before the request is forgotten.
  if (m_treasureExecuteType != kTreasureExecuteKeepBingo) {
    updateWishBingo(draw.bingoInfo);
    updateWishRoulette(draw.rouletteInfo);
  }
  IUserStatus status = UserRowStore::cachedStatus();
  storeRecoveryTime(&status, draw.maxVitalRecoveryTime);
  UserRowStore::storeStatus(status);
  if (draw.wishQuestStatusType == kQuestStatusHuntOver) {
    Data::OtherDataManager::sharedManager()->getOUserWishData()->deleteAllTresureOpenData();
  }
  // Item and coin rewards change the stored counts; any other type is only passed on to the
  // delegate.
  for (const Reward& reward : draw.rewardList) {
    if (reward.rewardType == kRewardTypeItem) {
      addConsumeItem(reward.rewardId, reward.count);
    } else if (reward.rewardType == kRewardTypeCoin) {
      // Read again for each coin reward so that several add up: with 100 coins, rewards of 50 and
      // 30 give 150 and then 180.
      IUserMoney money = UserRowStore::cachedMoney();
      money.coin += reward.count;
      UserRowStore::storeMoney(money);
    }
  }
  return [this, draw] { if (m_delegate) m_delegate->callbackApiWishQuestTreasureExecute(draw); };
}

WishWork::Tell WishWork::ApiCallbackWishQuestPvpExecute(CCDictionary* answer) {
  ApiWishQuestPvpExecuteParam battle;
  WorkParameter::getApiWishQuestPvpExecuteParamFromCCDictionary(answer, &battle);
  updateWishBingo(battle.bingoInfo);
  CCLog("WishWork: rival battle of %d answered (win %d, %zu turns)", battle.targetUserId, battle.win ? 1 : 0,
        battle.pvpBattleTurnList.size());
  // The skill lists are filled in from the turns before the replay is built from the battle, and
  // the line map is then taken from the replay. All of it must be in place before the battle is
  // copied into the hand-over record, since the battle details read it from there.
  PvpWork::collectBattleActions(battle.pvpBattleTurnList, &battle.skillActionList, &battle.supportSkillActionList,
                                &battle.superCooperationSkillActionList);
  BattleExecuteParam replay;
  PvpWork::generateBattleExcuteParam(&replay, &battle);
  battle.superCooperationSerifMap = PvpUtil::getSuperCooperationSerifMap(&replay);
  // After an escape, type 4, the battle points are not stored from this answer; the tickets below
  // are stored either way.
  if (m_pvpExecuteType != kPvpExecuteEscape) PvpWork::storeBattlePoints(battle.pvpUser);
  if (battle.isCardBelovedUp) UserRowStore::storeBelovedUp(battle.cardBelovedUpResult);
  PvpWork::storeTickets(battle.pvpUser);
  TalkWork::sharedWork()->addUserTalk(battle.releaseIUserTalkList);
  for (const UserConsumeItem& entry : battle.consumeItemList) {
    IUserConsumeItem row = UserRowStore::cachedConsumeItem(entry.itemId);
    // These are the server's final counts, so they replace the cached ones instead of being added
    // to them.
    row.count = entry.count;
    row.useCount = entry.useCount;
    UserRowStore::storeConsumeItem(row);
  }
  // The answer gives only the remaining stocks; which items were used is known from the request's
  // stored arguments.
  storeExpiringStocks(m_consumedItems, battle.consumeItemExpireList);
  Data::WishGameData wish;
  // Read only now, after the bingo update above has written its change. A copy taken before that
  // update would put the old bingo state back when it is stored.
  handOver()->getWishGameData(&wish);
  wish.pvpResult = battle;
  handOver()->setWishGameData(&wish);
  return [this, battle] { if (m_delegate) m_delegate->callbackApiWishQuestPvpExecute(battle); };
}

void WishWork::copyWishGameDataToPvpGameData() {
  Data::WishGameData wish;
  // With no wish record held, the PvP record stays as it is.
  if (!handOver()->getWishGameData(&wish)) {
    CCLog("Assert failed: WishGameDataがまだ無い");
    return;
  }
  const ApiWishQuestPvpExecuteParam& result = wish.pvpResult;
  // A fresh record replaces the one held, so nothing of an earlier battle remains in it.
  Data::PvpGameData pvp;
  pvp.battleData.pvpBattleType = result.pvpBattleType;
  pvp.battleData.pvpUser = result.pvpUser;
  pvp.battleData.userPvpBattleDeck = result.userPvpBattleDeck;
  pvp.battleData.targetUserPvpBattleDeck = result.targetUserPvpBattleDeck;
  pvp.battleData.cooperationSkillActionList = result.cooperationSkillActionList;
  pvp.battleData.targetCooperationSkillActionList = result.targetCooperationSkillActionList;
  pvp.battleData.pvpBattleTurnList = result.pvpBattleTurnList;
  // The lists the answer's callback derived from the turns: the details' skills tab reads them.
  pvp.battleData.skillActionList = result.skillActionList;
  pvp.battleData.supportSkillActionList = result.supportSkillActionList;
  pvp.battleData.superCooperationSkillActionList = result.superCooperationSkillActionList;
  pvp.battleData.superCooperationSerifMap = result.superCooperationSerifMap;
  // The opponent comes from the wish record itself, not from the battle's answer.
  pvp.targetUser = wish.pvpTargetUser;
  handOver()->setPvpGameData(&pvp);
}

}  // namespace Work
