// @file Facade of the item data: item master rows, the items the player holds and their expiring stocks.
#include "data/work/ItemDataWork.h"

#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/item/MItemData.h"
#include "data/master/RowFiller.h"
#include "data/user/UserDataManager.h"
#include "data/work/FacadeQuery.h"

namespace Data {

using FacadeQuery::copies;
using FacadeQuery::copyFirstOrProbe;

MItemData* ItemDataWork::holder() { return MDataManager::sharedManager()->getMItemData(); }

IUserItemData* ItemDataWork::userItems() { return UserDataManager::sharedManager()->getUserItemData(); }

// Both times are taken as JST, so they can be compared directly. The comparison is strict: a stock
// that ends at 1000 is valid at 999 and already expired at 1000.
bool ItemDataWork::isUnexpired(const IUserConsumeItemExpire& stock) {
  return ZelvothTime::sharedTime()->getNowTimeJST() < ZelvothTime::getTimeFromAPIFormatJST(stock.expireDatetime);
}

// Despite the name, the player's item tables are read here as well, so one call covers both
// sources that the queries below draw from.
void ItemDataWork::loadMasterData() {
  holder()->loadMasterData();
  userItems()->loadUserData();
}

bool ItemDataWork::setIUserConsumeItem(const IUserConsumeItem& row) { return userItems()->setIUserConsumeItem(&row); }

bool ItemDataWork::setIUserConsumeItemExpire(const IUserConsumeItemExpire& row) {
  return userItems()->setIUserConsumeItemExpire(&row);
}

// Builds a whole row for the player and hands it to setIUserConsumeItem. The caller works out the
// new total: to give 2 more of an item held 5 times, pass 7.
bool ItemDataWork::addIUserConsumeItem(int itemId, int count, int useCount) {
  IUserConsumeItem row;
  row.userId = MyUserData::getMyUserId();
  row.itemId = itemId;
  row.count = count;
  row.useCount = useCount;
  // The time is read once, so both stamps are equal. The insert time is set on each call too, also
  // for an item the player already has.
  const std::string now = ZelvothTime::sharedTime()->getNowTime();
  RowFiller::copyText(row.insertDatetime, sizeof row.insertDatetime, now);
  RowFiller::copyText(row.updateDatetime, sizeof row.updateDatetime, now);
  return setIUserConsumeItem(row);
}

bool ItemDataWork::getMConsumeItem(MConsumeItem* out, int itemId) {
  return copyFirstOrProbe(holder()->getMConsumeItemList(), out, [=](const MConsumeItem& row) { return row.itemId == itemId; });
}

bool ItemDataWork::getMConsumeItemEffect(MConsumeItemEffect* out, int itemId) {
  return copyFirstOrProbe(holder()->getMConsumeItemEffectList(), out,
                          [=](const MConsumeItemEffect& row) { return row.itemId == itemId; });
}

bool ItemDataWork::getMConsumeItemCondition(MConsumeItemCondition* out, int itemId, int itemConditionType) {
  return copyFirstOrProbe(holder()->getMConsumeItemConditionList(), out, [=](const MConsumeItemCondition& row) {
    return row.itemId == itemId && row.itemConditionType == itemConditionType;
  });
}

// An item can have several beloved effects, so target type, condition type and internal number are
// all needed to pick one row. getMConsumeItemBelovedEffectList answers all rows of the item.
bool ItemDataWork::getMConsumeItemBelovedEffect(MConsumeItemBelovedEffect* out, int itemId, int effectTargetType,
                                                int itemConditionType, int internalNo) {
  return copyFirstOrProbe(holder()->getMConsumeItemBelovedEffectList(), out, [=](const MConsumeItemBelovedEffect& row) {
    return row.itemId == itemId && row.effectTargetType == effectTargetType &&
           row.itemConditionType == itemConditionType && row.internalNo == internalNo;
  });
}

bool ItemDataWork::getIUserConsumeItem(IUserConsumeItem* out, int userId, int itemId) {
  return copyFirstOrProbe(userItems()->getIUserConsumeItemList(), out,
                          [=](const IUserConsumeItem& row) { return row.userId == userId && row.itemId == itemId; });
}

bool ItemDataWork::getIUserConsumeItemExpire(IUserConsumeItemExpire* out, int userId, int itemId) {
  // Expired stocks are passed over: an answer of true always comes with a stock that is valid.
  return copyFirstOrProbe(userItems()->getIUserConsumeItemExpireList(), out, [=](const IUserConsumeItemExpire& row) {
    return row.userId == userId && row.itemId == itemId && isUnexpired(row);
  });
}

bool ItemDataWork::getMConsumeItemConditionInfo(ItemConditionInfo* info, int itemId) {
  // The slots are filled in a local record first, so that the caller's `info` stays as it was when
  // no condition is found.
  ItemConditionInfo found;
  bool any = false;
  for (int slot = 0; slot < ItemConditionInfo::kConditionTypes; ++slot) {
    // The lookup must stand left of `||`. With `any` first, the first hit would stop later lookups
    // and leave their slots empty. An item with conditions of type 1 and 3 fills slots 0 and 2.
    any = getMConsumeItemCondition(&found.conditions[slot], itemId, slot + 1) || any;
  }
  if (!any) return false;
  // A null `info` is allowed and turns the call into a plain question whether the item has
  // conditions.
  if (info) *info = found;
  return true;
}

std::vector<MConsumeItem> ItemDataWork::getMConsumeItemListAll() { return copies(holder()->getMConsumeItemList()); }
std::vector<MConsumeItemEffect> ItemDataWork::getMConsumeItemEffectListAll() {
  return copies(holder()->getMConsumeItemEffectList());
}
std::vector<MConsumeItemCondition> ItemDataWork::getMConsumeItemConditionListAll() {
  return copies(holder()->getMConsumeItemConditionList());
}
std::vector<MConsumeItemBelovedEffect> ItemDataWork::getMConsumeItemBelovedEffectListAll() {
  return copies(holder()->getMConsumeItemBelovedEffectList());
}
std::vector<MConsumeItemBelovedEffect> ItemDataWork::getMConsumeItemBelovedEffectList(int itemId) {
  return copies(holder()->getMConsumeItemBelovedEffectList(),
                [=](const MConsumeItemBelovedEffect& row) { return row.itemId == itemId; });
}
std::vector<IUserConsumeItem> ItemDataWork::getIUserConsumeItemListAll() { return copies(userItems()->getIUserConsumeItemList()); }
std::vector<IUserConsumeItemExpire> ItemDataWork::getIUserConsumeItemExpireListAll() {
  return copies(userItems()->getIUserConsumeItemExpireList());
}

// Stocks are matched by `parentItemId`, not by their own `itemId` as in getIUserConsumeItemExpire,
// so stocks of different items can come back together. Expired ones are left out by the same
// isUnexpired test.
std::vector<IUserConsumeItemExpire> ItemDataWork::getIUserConsumeItemExpireList(int /*userId*/, int parentItemId) {
  return copies(userItems()->getIUserConsumeItemExpireList(), [=](const IUserConsumeItemExpire& row) {
    return row.parentItemId == parentItemId && isUnexpired(row);
  });
}

std::vector<IUserConsumeItemExpire> ItemDataWork::getIUserConsumeItemExpireListOverZero(int /*userId*/,
                                                                                       int parentItemId) {
  return copies(userItems()->getIUserConsumeItemExpireList(), [=](const IUserConsumeItemExpire& row) {
    // Only a count of exactly 0 is dropped here. The count is tested before the expiry, which
    // spares parsing the date of empty stocks.
    return row.parentItemId == parentItemId && row.count != 0 && isUnexpired(row);
  });
}

}  // namespace Data
