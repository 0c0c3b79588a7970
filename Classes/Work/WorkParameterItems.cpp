// @file Decoders of the card, card-collection, character, item and gift records, and their copies into the cached rows.
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/RowCopy.h"
#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardDictionary.h"
#include "data/user/IUserCharacter.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserGift.h"

namespace Work {

void WorkParameter::getUserCardFromCCDictionary(CCDictionary* source, UserCard* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("updateDatetime", out->updateDatetime);
  in.read("kizunaBurstStartDatetime", out->kizunaBurstStartDatetime);
  in.read("protectionFlg", out->protectionFlg);
  in.read("totalExp", out->totalExp);
  in.read("userCardId", out->userCardId);
  in.read("insertDatetime", out->insertDatetime);
  in.read("skillLevel", out->skillLevel);
  in.read("level", out->level);
  in.read("limitBreakCount", out->limitBreakCount);
  in.read("offense", out->offense);
  in.read("userId", out->userId);
  in.read("cardId", out->cardId);
  in.read("defense", out->defense);
  in.read("cardBelovedOffenseBonus", out->cardBelovedOffenseBonus);
  in.read("cardBelovedDefenseBonus", out->cardBelovedDefenseBonus);
  in.read("cardBelovedPoint", out->cardBelovedPoint);
  in.read("maxCardBelovedPoint", out->maxCardBelovedPoint);
  in.read("cost", out->cost);
  in.read("raiseCardOffenseBonus", out->raiseCardOffenseBonus);
  in.read("raiseCardDefenseBonus", out->raiseCardDefenseBonus);
  // No raise effect and no warehouse unless the server says otherwise.
  in.readZeroDefault("raiseSkillEffect1Id", out->raiseSkillEffect1Id);
  in.readZeroDefault("raiseSkillEffect2Id", out->raiseSkillEffect2Id);
  in.readZeroDefault("raiseSupportSkillEffect1Id", out->raiseSupportSkillEffect1Id);
  in.readZeroDefault("raiseSupportSkillEffect2Id", out->raiseSupportSkillEffect2Id);
  in.readZeroDefault("warehouseFlg", out->warehouseFlg);
}

void WorkParameter::getUserCardDictionaryFromCCDictionary(CCDictionary* source, UserCardDictionary* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("cardId", out->cardId);
  in.read("userId", out->userId);
  in.read("insertDatetime", out->insertDatetime);
  in.read("limitBreakCount", out->limitBreakCount);
  in.read("updateDatetime", out->updateDatetime);
  in.read("characterId", out->characterId);
  in.read("finalMaxCardBelovedCount", out->finalMaxCardBelovedCount);
  in.read("cardBelovedPointMax", out->cardBelovedPointMax);
}

void WorkParameter::getUserCharacterFromCCDictionary(CCDictionary* source, UserCharacter* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("userId", out->userId);
  in.read("characterId", out->characterId);
  in.read("nickName", out->nickName);
  in.read("belovedPoint", out->belovedPoint);
  in.read("totalUsedKizunaBurstCost", out->totalUsedKizunaBurstCost);
  in.read("totalKizunaBurstCount", out->totalKizunaBurstCount);
  in.read("totalPowerupMaterialCardCount", out->totalPowerupMaterialCardCount);
  in.read("totalLimitbreakMaterialCardCount", out->totalLimitbreakMaterialCardCount);
  in.read("totalSellCardCount", out->totalSellCardCount);
  in.read("totalConvergeMaterialCardCount", out->totalConvergeMaterialCardCount);
  in.read("updateDatetime", out->updateDatetime);
  in.read("insertDatetime", out->insertDatetime);
}

void WorkParameter::getUserConsumeItemFromCCDictionary(CCDictionary* source, UserConsumeItem* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("userId", out->userId);
  in.read("itemId", out->itemId);
  in.read("count", out->count);
  in.read("useCount", out->useCount);
  in.read("insertDatetime", out->insertDatetime);
  in.read("updateDatetime", out->updateDatetime);
}

void WorkParameter::getUserGiftFromCCDictionary(CCDictionary* source, UserGift* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("giftId", out->giftId);
  in.read("userId", out->userId);
  in.read("giftType", out->giftType);
  in.read("count", out->count);
  in.read("insertDatetime", out->insertDatetime);
  in.read("limitDate", out->limitDate);
  in.read("userGiftId", out->userGiftId);
  in.read("description", out->description);
  in.read("updateDatetime", out->updateDatetime);
}

void WorkParameter::copyUserCardParam(IUserCard* row, const UserCard* record) {
  if (!row || !record) return;
  copyRowField(row->updateDatetime, record->updateDatetime);
  copyRowField(row->kizunaBurstStartDatetime, record->kizunaBurstStartDatetime);
  copyRowField(row->protectionFlg, record->protectionFlg);
  copyRowField(row->warehouseFlg, record->warehouseFlg);
  copyRowField(row->totalExp, record->totalExp);
  copyRowField(row->userCardId, record->userCardId);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->skillLevel, record->skillLevel);
  copyRowField(row->level, record->level);
  copyRowField(row->limitBreakCount, record->limitBreakCount);
  copyRowField(row->offense, record->offense);
  copyRowField(row->userId, record->userId);
  copyRowField(row->cardId, record->cardId);
  copyRowField(row->defense, record->defense);
  copyRowField(row->cost, record->cost);
  copyRowField(row->cardBelovedOffenseBonus, record->cardBelovedOffenseBonus);
  copyRowField(row->cardBelovedDefenseBonus, record->cardBelovedDefenseBonus);
  copyRowField(row->cardBelovedPoint, record->cardBelovedPoint);
  copyRowField(row->maxCardBelovedPoint, record->maxCardBelovedPoint);
  copyRowField(row->raiseCardOffenseBonus, record->raiseCardOffenseBonus);
  copyRowField(row->raiseCardDefenseBonus, record->raiseCardDefenseBonus);
  copyRowField(row->raiseSkillEffect1Id, record->raiseSkillEffect1Id);
  copyRowField(row->raiseSkillEffect2Id, record->raiseSkillEffect2Id);
  copyRowField(row->raiseSupportSkillEffect1Id, record->raiseSupportSkillEffect1Id);
  copyRowField(row->raiseSupportSkillEffect2Id, record->raiseSupportSkillEffect2Id);
}

void WorkParameter::copyUserCardDictionaryParam(IUserCardDictionary* row, const UserCardDictionary* record) {
  if (!row || !record) return;
  copyRowField(row->cardId, record->cardId);
  copyRowField(row->userId, record->userId);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->limitBreakCount, record->limitBreakCount);
  copyRowField(row->updateDatetime, record->updateDatetime);
  copyRowField(row->characterId, record->characterId);
  copyRowField(row->finalMaxCardBelovedCount, record->finalMaxCardBelovedCount);
  copyRowField(row->cardBelovedPointMax, record->cardBelovedPointMax);
}

void WorkParameter::copyUserCharacterParam(IUserCharacter* row, const UserCharacter* record) {
  if (!row || !record) return;
  copyRowField(row->userId, record->userId);
  copyRowField(row->characterId, record->characterId);
  copyRowField(row->nickName, record->nickName);
  copyRowField(row->belovedPoint, record->belovedPoint);
  copyRowField(row->totalUsedKizunaBurstCost, record->totalUsedKizunaBurstCost);
  copyRowField(row->totalKizunaBurstCount, record->totalKizunaBurstCount);
  copyRowField(row->totalPowerupMaterialCardCount, record->totalPowerupMaterialCardCount);
  copyRowField(row->totalLimitbreakMaterialCardCount, record->totalLimitbreakMaterialCardCount);
  copyRowField(row->totalSellCardCount, record->totalSellCardCount);
  copyRowField(row->totalConvergeMaterialCardCount, record->totalConvergeMaterialCardCount);
  copyRowField(row->updateDatetime, record->updateDatetime);
  copyRowField(row->insertDatetime, record->insertDatetime);
}

void WorkParameter::copyUserConsumeItemParam(IUserConsumeItem* row, const UserConsumeItem* record) {
  if (!row || !record) return;
  copyRowField(row->userId, record->userId);
  copyRowField(row->itemId, record->itemId);
  copyRowField(row->count, record->count);
  copyRowField(row->useCount, record->useCount);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->updateDatetime, record->updateDatetime);
}

void WorkParameter::copyUserGiftParam(IUserGift* row, const UserGift* record) {
  if (!row || !record) return;
  copyRowField(row->giftId, record->giftId);
  copyRowField(row->userId, record->userId);
  copyRowField(row->giftType, record->giftType);
  copyRowField(row->count, record->count);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->limitDate, record->limitDate);
  copyRowField(row->userGiftId, record->userGiftId);
  copyRowField(row->description, record->description);
  copyRowField(row->updateDatetime, record->updateDatetime);
}

}  // namespace Work
