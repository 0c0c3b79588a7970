// @file The item setting's rules without a scene.
#include "Classes/ccb/parts/miniVoth/VothItemSettingRules.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr size_t kIdCompared = 255;

// Matches by minivothItemId, so two owned items with the same minivothItemId count as one here;
// holdsId tells them apart by their owned id.
bool holds(const VothItemSettingRules::Items& list, int minivothItemId) {
  return std::any_of(list.begin(), list.end(),
                     [&](const IUserMinivothItem& row) { return row.minivothItemId == minivothItemId; });
}

bool holdsId(const VothItemSettingRules::Items& list, const char* userMinivothItemId) {
  return std::any_of(list.begin(), list.end(), [&](const IUserMinivothItem& row) {
    return VothItemSettingRules::sameId(row.userMinivothItemId, userMinivothItemId);
  });
}

// The numbering starts at 1 on every call, which gives each frame its own dispNo sequence in the
// shared output list.
void appendFrame(std::vector<Work::MinivothDeckItem>& out, const VothItemSettingRules::Items& list, int frame) {
  int dispNo = 1;
  for (const IUserMinivothItem& row : list) {
    Work::MinivothDeckItem item;
    item.minivothDeckFrameType = frame;
    item.dispNo = dispNo++;
    item.userMinivothItemId = row.userMinivothItemId;
    item.minivothItemId = row.minivothItemId;
    out.push_back(item);
  }
}

}  // namespace

const std::vector<VothItemSettingRules::Recommendation>& VothItemSettingRules::recommendations() {
  // Built once on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const std::vector<Recommendation> rows {
    { "編成メニュー", 0 }, { "おすすめ", 2 }, { "愛情", 4 }, { "信頼", 6 }, { "友情", 8 },
  };
  return rows;
}

bool VothItemSettingRules::sameId(const char* a, const char* b) {
  // A null id equals only another null; this also keeps null away from strncmp.
  if (!a || !b) return a == b;
  return std::strncmp(a, b, kIdCompared) == 0;
}

bool VothItemSettingRules::differs(const Items& edited, const Items& stored) {
  // Comparing the sizes first keeps stored[i] in range below. The loop compares position by
  // position, so the same items in another order count as a change.
  if (edited.size() != stored.size()) return true;
  for (size_t i = 0; i < edited.size(); ++i) {
    if (!sameId(edited[i].userMinivothItemId, stored[i].userMinivothItemId)) return true;
  }
  return false;
}

int VothItemSettingRules::deckStatus(const char* userMinivothItemId, const Items& editedMain, const Items& editedSub,
                                     const std::vector<IUserMinivothDeckItem>& deckRows, int deckNo) {
  const bool otherDeck = std::any_of(deckRows.begin(), deckRows.end(), [&](const IUserMinivothDeckItem& row) {
    return row.deckNo != deckNo && sameId(row.userMinivothItemId, userMinivothItemId);
  });
  // Another deck takes precedence: an item held there and also in an edited list gets 1, not 2.
  if (otherDeck) return 1;
  // The edited lists are asked rather than this deck's stored rows, so an item taken off on this
  // screen but not yet saved already counts as free.
  return holdsId(editedMain, userMinivothItemId) || holdsId(editedSub, userMinivothItemId) ? 2 : 0;
}

void VothItemSettingRules::applyDeckStatus(std::vector<Data::TVothItemInfo>& list, const Items& editedMain,
                                           const Items& editedSub, const std::vector<IUserMinivothDeckItem>& deckRows,
                                           int deckNo) {
  for (Data::TVothItemInfo& info : list) {
    info.deckStatus = deckStatus(info.iUserMinivothItem.userMinivothItemId, editedMain, editedSub, deckRows, deckNo);
  }
}

VothItemSettingRules::Items VothItemSettingRules::recommendationFill(const std::vector<Data::TVothItemInfo>& sorted) {
  Items sub;
  for (const Data::TVothItemInfo& info : sorted) {
    if (sub.size() >= static_cast<size_t>(kSubSlots)) break;
    // Reads the status already on the entry, so applyDeckStatus has to run with the current edited
    // lists beforehand. Fewer than ten free items give a shorter list.
    if (info.deckStatus == 0) sub.push_back(info.iUserMinivothItem);
  }
  return sub;
}

std::vector<Work::MinivothDeckItem> VothItemSettingRules::deckItems(const Items& main, const Items& sub) {
  std::vector<Work::MinivothDeckItem> items;
  appendFrame(items, main, kMainFrame);
  appendFrame(items, sub, kSubFrame);
  return items;
}

std::vector<int> VothItemSettingRules::newCostumes(const Items& main, const Items& sub, const Items& storedMain,
                                                   const Items& storedSub, const std::function<bool(int)>& isCostume) {
  std::vector<int> found;
  for (const Items* list : { &main, &sub }) {
    for (const IUserMinivothItem& row : *list) {
      // An empty isCostume callback means that nothing counts as a costume, and the result is
      // empty.
      if (!isCostume || !isCostume(row.minivothItemId)) continue;
      // Both stored lists are checked for either edited list, so a costume that merely moved
      // between main and sub is not new.
      if (holds(storedMain, row.minivothItemId) || holds(storedSub, row.minivothItemId)) continue;
      found.push_back(row.minivothItemId);
    }
  }
  return found;
}

std::vector<MiniVothUtil::KeyProbability> VothItemSettingRules::costumeWeights(const std::vector<int>& costumes) {
  std::vector<MiniVothUtil::KeyProbability> weights;
  // weights is still empty only for the first costume, so three costumes weigh 1, 2, 2.
  for (int costume : costumes) weights.push_back({ costume, weights.empty() ? 1 : 2 });
  return weights;
}

VothItemSettingRules::Items VothItemSettingRules::without(const Items& list, const char* userMinivothItemId) {
  Items kept;
  for (const IUserMinivothItem& row : list) {
    if (!sameId(row.userMinivothItemId, userMinivothItemId)) kept.push_back(row);
  }
  return kept;
}

VothItemSettingRules::Items VothItemSettingRules::replaced(const Items& list, const char* userMinivothItemId,
                                                           const IUserMinivothItem& row) {
  Items changed = list;
  for (IUserMinivothItem& entry : changed) {
    // Entries are overwritten in place in the copy, so positions, and with them the dispNo that
    // deckItems derives, stay the same.
    if (sameId(entry.userMinivothItemId, userMinivothItemId)) entry = row;
  }
  return changed;
}
