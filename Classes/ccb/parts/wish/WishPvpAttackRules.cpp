// @file What the rival panel decides before it sends an attack.
#include "Classes/ccb/parts/wish/WishPvpAttackRules.h"

#include <vector>

#include "Classes/Work/MyUserWork.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserConsumeItemExpire.h"
#include "data/work/ItemDataWork.h"
#include "engine/base/CCLog.h"

bool WishPvpAttackRules::canSendAtOnce(int executeType, int points) {
  switch (executeType) {
    case 1:
      return points > 0;
    case 2:
      return points > 4;
    case 4:
      return true;
    default:
      return false;
  }
}

WishPvpAttackRules::ItemPopup WishPvpAttackRules::itemPopup(int executeType, int expiringCount, int plainCount) {
  ItemPopup popup;
  if (executeType != 1 && executeType != 2) {
    CCLog("Assert failed: unexpted %s Type = %d", "createBPSelectPopup", executeType);
    return popup;
  }
  popup.expiring = expiringCount > 0;
  const int total = popup.expiring ? expiringCount : expiringCount + plainCount;
  if (total <= 0) {
    popup.tag = kPopupNoItems;
    return popup;
  }
  popup.tag = executeType == 1 ? kPopupItemsForNormal : kPopupItemsForFull;
  return popup;
}

namespace {

int expiringCountOf(Data::ItemDataWork& items, int userId, int itemId) {
  int sum = 0;
  for (const IUserConsumeItemExpire& stock : items.getIUserConsumeItemExpireList(userId, itemId)) sum += stock.count;
  return sum;
}

int plainCountOf(Data::ItemDataWork& items, int userId, int itemId) {
  IUserConsumeItem row;
  return items.getIUserConsumeItem(&row, userId, itemId) ? row.count : 0;
}

}  // namespace

WishPvpAttackRules::ItemPopup WishPvpAttackRules::itemPopupForPlayer(int executeType) {
  Data::ItemDataWork items;
  const int userId = Work::MyUserWork::getUserId();
  const int expiring = expiringCountOf(items, userId, kPotionFull) + expiringCountOf(items, userId, kPotionOne);
  const int plain = plainCountOf(items, userId, kPotionFull) + plainCountOf(items, userId, kPotionOne);
  return itemPopup(executeType, expiring, plain);
}

int WishPvpAttackRules::chosenPoints(int points, int fullChosen, int oneChosen) {
  return points + kFullPotionValue * fullChosen + oneChosen;
}
