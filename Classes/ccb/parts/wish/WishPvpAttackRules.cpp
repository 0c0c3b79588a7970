// @file What the rival panel decides before it sends an attack.
#include "Classes/ccb/parts/wish/WishPvpAttackRules.h"

#include "Classes/Work/MyUserWork.h"
#include "Classes/popup/PopupUtil.h"
#include "engine/base/CCLog.h"

// Decides from points and item counts whether an attack goes out at once, which item popup is
// offered and what total the chosen potions reach. `itemPopupForPlayer` looks up the user's stock
// and leaves the decision to `itemPopup`.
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
    // The popup still has its defaults here, so the tag is `kPopupNone`.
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

WishPvpAttackRules::ItemPopup WishPvpAttackRules::itemPopupForPlayer(int executeType) {
  const PopupUtil::BpItemStock stock = PopupUtil::bpItemStock(Work::MyUserWork::getUserId());
  // The lookup gives one count and a flag, so the count goes to the side the flag names and the
  // other side gets 0.
  return itemPopup(executeType, stock.expiring ? stock.count : 0, stock.expiring ? 0 : stock.count);
}

// With 3 points, 2 full potions and 2 single ones the result is 3 + 10 + 2 = 15, just enough for
// `reachesTripleFull`.
int WishPvpAttackRules::chosenPoints(int points, int fullChosen, int oneChosen) {
  return points + kFullPotionValue * fullChosen + oneChosen;
}
