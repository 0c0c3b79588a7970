// @file Decoders of the shop, paid-currency store, age check, costume box and item-use story records, by description.
#include "Classes/Work/RecordReader.h"
#include "Classes/Work/WorkParameter.h"

namespace Work {

// Fills shop, paid-currency, age-check, costume and item-use records from dictionaries through one
// of three readers. Most methods call readRecord; AShopParam, ShopProductList, AUserItemUseParam
// and AUserItemUseNovelParam go to readFreshRecord, while MIosStoreProduct and
// IUserCharacterCostume go to readRow. The reader is chosen per target type, so the calls are not
// interchangeable even though the method signatures look alike. Null handling is left to the
// reader, since no body tests its arguments.
void WorkParameter::getAShopParamFromCCDictionary(CCDictionary* source, AShopParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getShopProductListFromCCDictionary(CCDictionary* source, ShopProductList* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getAGoldStoreListParamFromCCDictionary(CCDictionary* source, AGoldStoreListParam* out) {
  readRecord(source, out);
}

// The one method here whose name lacks the FromCCDictionary ending; it still takes the same
// dictionary and record pair as the others.
void WorkParameter::getApiPurchaseAgeAuthorizeParam(CCDictionary* source, ApiPurchaseAgeAuthorizeParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiCostumeBoxTopParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxTopParam* out) {
  readRecord(source, out);
}

void WorkParameter::getApiCostumeBoxDrawParamFromCCDictionary(CCDictionary* source, ApiCostumeBoxDrawParam* out) {
  readRecord(source, out);
}

// Uses the same reader as the novel variant below, so that both item-use records are treated
// alike; a change of reader in one should be weighed for the other.
void WorkParameter::getAUserItemUseParamFromCCDictionary(CCDictionary* source, AUserItemUseParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getAUserItemUseNovelParamFromCCDictionary(CCDictionary* source, AUserItemUseNovelParam* out) {
  readFreshRecord(source, out);
}

void WorkParameter::getShopUserPurchaseCountFromCCDictionary(CCDictionary* source, ShopUserPurchaseCount* out) {
  readRecord(source, out);
}

void WorkParameter::getShopUserMoneyFromCCDictionary(CCDictionary* source, ShopUserMoney* out) {
  readRecord(source, out);
}

void WorkParameter::getShopUserGiftFromCCDictionary(CCDictionary* source, ShopUserGift* out) {
  readRecord(source, out);
}

void WorkParameter::getShopUserItemFromCCDictionary(CCDictionary* source, ShopUserItem* out) {
  readRecord(source, out);
}

void WorkParameter::getShopPurchaseConditionFromCCDictionary(CCDictionary* source, ShopPurchaseCondition* out) {
  readRecord(source, out);
}

void WorkParameter::getAGoldStoreSaleInfoFromCCDictionary(CCDictionary* source, AGoldStoreSaleInfo* out) {
  readRecord(source, out);
}

// The name drops the leading M of the target type, MIosStoreProduct, which is read with readRow
// and not as a record.
void WorkParameter::getIosStoreProductFromCCDictionary(CCDictionary* source, MIosStoreProduct* out) {
  readRow(source, out);
}

void WorkParameter::getAgeAuthorizationInfoFromCCDictionary(CCDictionary* source, AgeAuthorizationInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getTargetAgeInfoFromCCDictionary(CCDictionary* source, TargetAgeInfo* out) {
  readRecord(source, out);
}

void WorkParameter::getCostumeBoxFromCCDictionary(CCDictionary* source, CostumeBox* out) { readRecord(source, out); }

void WorkParameter::getCostumeBoxRewardFromCCDictionary(CCDictionary* source, CostumeBoxReward* out) {
  readRecord(source, out);
}

void WorkParameter::getPickUpCostumeFromCCDictionary(CCDictionary* source, PickUpCostume* out) {
  readRecord(source, out);
}

// The second readRow target of the shop group: IUserCharacterCostume is read differently from the
// CostumeBox, CostumeBoxReward and PickUpCostume records above.
void WorkParameter::getIUserCharacterCostumeFromCCDictionary(CCDictionary* source, IUserCharacterCostume* out) {
  readRow(source, out);
}

}  // namespace Work
