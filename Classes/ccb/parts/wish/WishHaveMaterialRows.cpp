// @file The rows of the owned-materials popup.
#include "Classes/ccb/parts/wish/WishHaveMaterialRows.h"

#include <algorithm>

// Prepares the popup's lists as plain data: the distinct materials with their stock, and the
// challenge rows with their positions. materials and challengeRows decide what is listed, while
// height turns a row count into a content height using the measures the caller passes. Nothing is
// kept between calls, and the index in a placed row refers to the challenges vector given to
// challengeRows, so it holds only while that vector keeps its order.
std::vector<Data::TWishChallengeSelectItem> WishHaveMaterialRows::materials(
    const std::vector<Data::TWishChallengeParameter>& challenges) {
  std::vector<Data::TWishChallengeSelectItem> items;
  for (const Data::TWishChallengeParameter& challenge : challenges) {
    for (int slot = 0; slot < Data::TWishChallengeParameter::kSlots; ++slot) {
      const int itemId = challenge.items[slot].itemId;
      if (itemId == 0) continue;
      const bool known = std::any_of(items.begin(), items.end(),
                                     [itemId](const Data::TWishChallengeSelectItem& item) { return item.itemId == itemId; });
      if (!known) items.push_back({ itemId, challenge.haveCounts[slot] });
    }
  }
  std::stable_sort(items.begin(), items.end(), [](const Data::TWishChallengeSelectItem& a,
                                                  const Data::TWishChallengeSelectItem& b) { return a.itemId > b.itemId; });
  return items;
}

float WishHaveMaterialRows::height(int rows, float firstHeight, float step) {
  if (rows <= 0) return 0;
  // Three rows with a first height of 114 and a step of 110 give 114 + 2 * 110 = 334.
  return firstHeight + static_cast<float>(rows - 1) * step;
}

std::vector<WishHaveMaterialRows::Placed> WishHaveMaterialRows::challengeRows(
    const std::vector<Data::TWishChallengeGroupData>& groups,
    const std::vector<Data::TWishChallengeParameter>& challenges) {
  std::vector<Placed> placed;
  for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
    for (auto id = group->challengeIdList.rbegin(); id != group->challengeIdList.rend(); ++id) {
      const int challengeId = *id;
      const auto found = std::find_if(challenges.begin(), challenges.end(), [challengeId](const auto& challenge) {
        return challenge.challenge.challengeId == challengeId;
      });
      if (found == challenges.end()) continue;
      // The height comes from the rows already placed, not from the id's position, so a skipped id
      // leaves no gap: the first row stands at 4, the second at 114, the third at 224.
      const float y = kFirstRowY + static_cast<float>(placed.size()) * kChallengeStep;
      placed.push_back({ static_cast<int>(found - challenges.begin()), y });
    }
  }
  return placed;
}

// Ids that match no challenge are counted too, so the result can be larger than the number of rows
// challengeRows places.
int WishHaveMaterialRows::challengeIdCount(const std::vector<Data::TWishChallengeGroupData>& groups) {
  int count = 0;
  for (const Data::TWishChallengeGroupData& group : groups) count += static_cast<int>(group.challengeIdList.size());
  return count;
}
