// @file What the item-use panels read of an item.
#include "Classes/ccb/parts/popup/container/ItemUseStock.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/common/CCBPartsSpriteImage.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/UserDataManager.h"
#include "data/work/ItemDataWork.h"
#include "engine/scene/CCSprite.h"

namespace {

// Reads item stock, effects and pictures for the item-use panels through ItemDataWork, always for
// the current user. Stock exists in two forms, a plain count and a list of expiring stocks, and
// ownedCount chooses between them. A missing plain stock row counts as 0, so callers need no
// separate failure path.
int plainStock(int itemId) {
  IUserConsumeItem stock;
  if (!Data::ItemDataWork().getIUserConsumeItem(&stock, Data::UserDataManager::getMyUserId(), itemId)) return 0;
  return stock.count;
}

}  // namespace

int ItemUseStock::ownedCount(int itemId, bool useExpiring, MConsumeItem* display) {
  Data::ItemDataWork items;
  // The requested item's own row is loaded first and stays in place unless a non-empty expiring
  // stock replaces it below.
  if (display) items.getMConsumeItem(display, itemId);
  if (!useExpiring) return plainStock(itemId);
  std::vector<IUserConsumeItemExpire> stocks =
      items.getIUserConsumeItemExpireList(Data::UserDataManager::getMyUserId(), itemId);
  // Sorting by parsed time puts the soonest expiry first; stocks with equal times keep their list
  // order.
  std::stable_sort(stocks.begin(), stocks.end(), [](const IUserConsumeItemExpire& a, const IUserConsumeItemExpire& b) {
    return ZelvothTime::getTimeFromAPIFormatJST(a.expireDatetime) < ZelvothTime::getTimeFromAPIFormatJST(b.expireDatetime);
  });
  int sum = 0;
  bool shown = false;
  for (const IUserConsumeItemExpire& stock : stocks) {
    sum += stock.count;
    // Empty stocks never decide the row. For counts 0, 3, 2 in expiry order the sum is 5 and the
    // row comes from the second stock.
    if (shown || stock.count == 0) continue;
    shown = true;
    if (display) items.getMConsumeItem(display, stock.itemId);
  }
  // The two forms are never added together: expiring 5 with plain 4 gives 5, and expiring 0 with
  // plain 4 gives 4.
  return sum != 0 ? sum : plainStock(itemId);
}

// Unlike ownedCount this has no fallback, so 0 means no expiring stock even if plain stock exists.
int ItemUseStock::expiringCount(int itemId) {
  int sum = 0;
  for (const IUserConsumeItemExpire& stock :
       Data::ItemDataWork().getIUserConsumeItemExpireList(Data::UserDataManager::getMyUserId(), itemId)) {
    sum += stock.count;
  }
  return sum;
}

float ItemUseStock::effectValue(int itemId) {
  MConsumeItemEffect effect;
  if (!Data::ItemDataWork().getMConsumeItemEffect(&effect, itemId)) return 0;
  return effect.effectValue;
}

bool ItemUseStock::slotOfMember(const char* name, const char* format, int slotCount, int* slot) {
  for (int i = 0; i < slotCount; ++i) {
    char expected[64];
    // For "ccbNodeCell%d" the second pass builds "ccbNodeCell2" and yields slot 1. `format` needs
    // exactly one int conversion, and `slot` is left untouched when no name matches.
    std::snprintf(expected, sizeof expected, format, i + 1);
    if (!Zorvik::CCB::Parts::isMemberName(name, expected)) continue;
    *slot = i;
    return true;
  }
  return false;
}

void ItemUseStock::addItemIcon(CCNode* iconNode, const MConsumeItem& item) {
  if (!iconNode) return;
  CCSprite* icon = CCSprite::create();
  // The sprite joins the node only once its picture was found, so a failed lookup leaves the slot
  // without an icon.
  if (!Zorvik::CCB::Parts::showLookedUpImage(icon, item.imagePath)) return;
  icon->setAnchorPoint(CCPointZero);
  iconNode->addChild(icon);
}
