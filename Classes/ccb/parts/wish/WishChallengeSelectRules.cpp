// @file The create-challenge choice worked out without a scene.
#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"

#include <algorithm>

using Data::TWishChallengeParameter;
using Data::TWishChallengeSelectItem;

// Works out how many times each challenge can be created when several choices draw on the same
// stock of materials. refreshOtherUses totals chosen count times need over all parameters through
// selectItemList and stores in each slot what the rest take; maxCount, limitCount and cellView
// then read those stored numbers. After a selectCount changes, refreshOtherUses therefore has to
// run again before the limits and views are up to date. An item id of 0 marks an empty slot, which
// the calculations skip.
bool WishChallengeSelectRules::slotUsed(const TWishChallengeParameter& parameter, int slot) {
  return parameter.items[slot].itemId != 0;
}

int WishChallengeSelectRules::maxCount(const TWishChallengeParameter& parameter) {
  int limit = kMaxCount;
  for (int slot = 0; slot < TWishChallengeParameter::kSlots; ++slot) {
    // A need of 0 or less sets no limit, and skipping it also keeps the division below from
    // dividing by zero.
    if (!slotUsed(parameter, slot) || parameter.needCounts[slot] <= 0) continue;
    // Other choices can take more than is owned, so the difference is held at 0 to keep the limit
    // from going negative. With 20 owned, 5 used elsewhere and a need of 4, 15 / 4 allows 3.
    const int available = std::max(0, parameter.haveCounts[slot] - parameter.otherUseCounts[slot]);
    limit = std::min(limit, available / parameter.needCounts[slot]);
  }
  return limit;
}

int WishChallengeSelectRules::limitCount(const TWishChallengeParameter& parameter, int wanted) {
  if (wanted < 0) return 0;
  return std::min(wanted, maxCount(parameter));
}

WishChallengeSelectRules::CellView WishChallengeSelectRules::cellView(const TWishChallengeParameter& parameter) {
  CellView view;
  for (int slot = 0; slot < TWishChallengeParameter::kSlots; ++slot) {
    if (!slotUsed(parameter, slot)) continue;
    SlotView& shown = view.slots[slot];
    const int need = parameter.needCounts[slot];
    shown.used = true;
    shown.available = parameter.haveCounts[slot] - parameter.otherUseCounts[slot];
    if (shown.available < need) {
      shown.shownStock = shown.available;
      view.creatable = false;
    } else {
      shown.shownStock = shown.available - need * parameter.selectCount;
      // With 15 available, a need of 4 and 3 chosen, 3 are left over; a fourth creation would need
      // 16, so this is false.
      shown.oneMoreFits = shown.available >= need * (parameter.selectCount + 1);
    }
    if (!shown.oneMoreFits) view.oneMoreFits = false;
  }
  return view;
}

std::vector<TWishChallengeSelectItem> WishChallengeSelectRules::selectItemList(
    const std::vector<const TWishChallengeParameter*>& parameters) {
  std::vector<TWishChallengeSelectItem> items;
  for (const TWishChallengeParameter* parameter : parameters) {
    if (!parameter) continue;
    for (int slot = 0; slot < TWishChallengeParameter::kSlots; ++slot) {
      if (!slotUsed(*parameter, slot)) continue;
      const int itemId = parameter->items[slot].itemId;
      const int used = parameter->selectCount * parameter->needCounts[slot];
      auto entry = std::find_if(items.begin(), items.end(),
                                [itemId](const TWishChallengeSelectItem& item) { return item.itemId == itemId; });
      if (entry == items.end()) {
        items.push_back({ itemId, used });
      } else {
        entry->count += used;
      }
    }
  }
  return items;
}

void WishChallengeSelectRules::refreshOtherUses(const std::vector<TWishChallengeParameter*>& parameters) {
  const std::vector<TWishChallengeSelectItem> totals = selectItemList(parameters);
  for (TWishChallengeParameter* parameter : parameters) {
    if (!parameter) continue;
    for (int slot = 0; slot < TWishChallengeParameter::kSlots; ++slot) {
      parameter->otherUseCounts[slot] = 0;
      if (!slotUsed(*parameter, slot)) continue;
      for (const TWishChallengeSelectItem& total : totals) {
        if (total.itemId != parameter->items[slot].itemId) continue;
        // The total includes this slot's own use, so taking that off leaves the share of the rest:
        // if two choices use 8 and 6 of one item, the total is 14 and the first stores 6.
        parameter->otherUseCounts[slot] = total.count - parameter->selectCount * parameter->needCounts[slot];
      }
    }
  }
}

int WishChallengeSelectRules::totalCount(const std::vector<TWishChallengeParameter*>& parameters) {
  int total = 0;
  for (const TWishChallengeParameter* parameter : parameters) {
    if (parameter) total += parameter->selectCount;
  }
  return total;
}
