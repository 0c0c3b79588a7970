// @file Decoders of the player's status and money records, and their copies into the cached rows.
#include "Classes/Work/ReplyReader.h"
#include "Classes/Work/RowCopy.h"
#include "Classes/Work/WorkParameter.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserStatus.h"

namespace Work {

void WorkParameter::getUserStatusFromCCDictionary(CCDictionary* source, UserStatus* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("updateDatetime", out->updateDatetime);
  in.read("exp", out->exp);
  in.read("kizunaPoint", out->kizunaPoint);
  in.read("maxVitalRecoveryTime", out->maxVitalRecoveryTime);
  in.read("insertDatetime", out->insertDatetime);
  in.read("tutorialStatus", out->tutorialStatus);
  in.read("level", out->level);
  in.read("userId", out->userId);
  in.read("deckPoint", out->deckPoint);
  in.read("maxVital", out->maxVital);
  in.read("maxCardNum", out->maxCardNum);
  in.read("profileMessage", out->profileMessage);
  in.read("badgeId", out->badgeId);
  in.read("maxWarehouseCardNum", out->maxWarehouseCardNum);
}

void WorkParameter::getUserMoneyFromCCDictionary(CCDictionary* source, UserMoney* out) {
  if (!source || !out) return;
  const ReplyReader in(source);
  in.read("osType", out->osType);
  in.read("exchangeTicket", out->exchangeTicket);
  in.read("userId", out->userId);
  in.read("freeGold", out->freeGold);
  in.read("totalPaidGold", out->totalPaidGold);
  in.read("chip", out->chip);
  in.read("coin", out->coin);
  in.read("insertDatetime", out->insertDatetime);
  in.read("gachaPoint", out->gachaPoint);
  in.read("paidGold", out->paidGold);
  in.read("updateDatetime", out->updateDatetime);
  in.read("pvpTicket", out->pvpTicket);
}

void WorkParameter::copyUserStatusParam(IUserStatus* row, const UserStatus* record) {
  if (!row || !record) return;
  copyRowField(row->maxVitalRecoveryTime, record->maxVitalRecoveryTime);
  copyRowField(row->maxVital, record->maxVital);
  copyRowField(row->kizunaPoint, record->kizunaPoint);
  copyRowField(row->level, record->level);
  copyRowField(row->deckPoint, record->deckPoint);
  copyRowField(row->exp, record->exp);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->maxCardNum, record->maxCardNum);
  copyRowField(row->maxWarehouseCardNum, record->maxWarehouseCardNum);
  copyRowField(row->profileMessage, record->profileMessage);
  copyRowField(row->tutorialStatus, record->tutorialStatus);
  copyRowField(row->updateDatetime, record->updateDatetime);
  copyRowField(row->badgeId, record->badgeId);
  // deckFrontMaxLines is the device's own and stays.
}

void WorkParameter::copyUserMoneyParam(IUserMoney* row, const UserMoney* record) {
  if (!row || !record) return;
  copyRowField(row->osType, record->osType);
  copyRowField(row->exchangeTicket, record->exchangeTicket);
  copyRowField(row->freeGold, record->freeGold);
  copyRowField(row->totalPaidGold, record->totalPaidGold);
  copyRowField(row->coin, record->coin);
  copyRowField(row->chip, record->chip);
  copyRowField(row->insertDatetime, record->insertDatetime);
  copyRowField(row->gachaPoint, record->gachaPoint);
  copyRowField(row->paidGold, record->paidGold);
  copyRowField(row->pvpTicket, record->pvpTicket);
  copyRowField(row->updateDatetime, record->updateDatetime);
}

}  // namespace Work
