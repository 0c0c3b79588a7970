// @file What the item-use panels read of an item: the player's owned count and the master row
// shown for it, and the amount one item restores.
#pragma once

#include "data/master/item/MConsumeItem.h"

class CCNode;

class ItemUseStock {
 public:
  // Plain stock; with `useExpiring` the sum of the unexpired stocks (the row of the soonest to
  // expire with a count shown), falling back to the plain stock when that sum is 0.
  // `display` gets the master row shown (left as given when the item has none).
  static int ownedCount(int itemId, bool useExpiring, MConsumeItem* display);
  // The sum of the player's expiring stocks of the item.
  static int expiringCount(int itemId);
  // The effect value of one item; 0 without an effect row.
  static float effectValue(int itemId);
  // The slot (from 0) of a member name made of `format` with the slot number from 1, among
  // `slotCount` slots; false for another name.
  static bool slotOfMember(const char* name, const char* format, int slotCount, int* slot);
  // The item's picture, anchored at its lower left, added to the slot's icon node.
  static void addItemIcon(CCNode* iconNode, const MConsumeItem& item);
};
