// @file Facade of the item data: item master rows, the items the player holds and their expiring stocks.
#pragma once

#include <vector>

#include "data/master/item/MItemData.h"
#include "data/user/IUserItemData.h"
#include "data/work/ItemConditionInfo.h"

namespace Data {

// Built on the caller's stack; holds nothing. Lookups copy the first match (a null record only
// asks whether one exists). Changes are made in memory only.
class ItemDataWork {
 public:
  ItemDataWork() = default;
  virtual ~ItemDataWork() = default;

  // The item holder's tables and the item table set, read whole.
  void loadMasterData();
  void clearMasterData() {}

  bool setIUserConsumeItem(const IUserConsumeItem& row);
  bool setIUserConsumeItemExpire(const IUserConsumeItemExpire& row);
  // Sets the player's count of the item (not added to the old one), stamped with the game time.
  bool addIUserConsumeItem(int itemId, int count, int useCount);

  bool getMConsumeItem(MConsumeItem* out, int itemId);
  bool getMConsumeItemEffect(MConsumeItemEffect* out, int itemId);
  bool getMConsumeItemCondition(MConsumeItemCondition* out, int itemId, int itemConditionType);
  bool getMConsumeItemBelovedEffect(MConsumeItemBelovedEffect* out, int itemId, int effectTargetType,
                                    int itemConditionType, int internalNo);
  bool getIUserConsumeItem(IUserConsumeItem* out, int userId, int itemId);
  // The first stock of the item that has not expired (its end is after the present game time).
  bool getIUserConsumeItemExpire(IUserConsumeItemExpire* out, int userId, int itemId);
  // The four condition slots of the item; false (info untouched) when it has no condition.
  bool getMConsumeItemConditionInfo(ItemConditionInfo* info, int itemId);

  std::vector<MConsumeItem> getMConsumeItemListAll();
  std::vector<MConsumeItemEffect> getMConsumeItemEffectListAll();
  std::vector<MConsumeItemCondition> getMConsumeItemConditionListAll();
  std::vector<MConsumeItemBelovedEffect> getMConsumeItemBelovedEffectListAll();
  std::vector<MConsumeItemBelovedEffect> getMConsumeItemBelovedEffectList(int itemId);
  std::vector<IUserConsumeItem> getIUserConsumeItemListAll();
  std::vector<IUserConsumeItemExpire> getIUserConsumeItemExpireListAll();
  // The unexpired stocks shown under `parentItemId` (the first argument is not used).
  std::vector<IUserConsumeItemExpire> getIUserConsumeItemExpireList(int userId, int parentItemId);
  // The same without empty stocks.
  std::vector<IUserConsumeItemExpire> getIUserConsumeItemExpireListOverZero(int userId, int parentItemId);

 private:
  static MItemData* holder();
  static IUserItemData* userItems();
  static bool isUnexpired(const IUserConsumeItemExpire& stock);
};

}  // namespace Data
