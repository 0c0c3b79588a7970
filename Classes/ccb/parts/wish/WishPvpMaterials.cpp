// @file The won materials of a rival battle and their drop grid.
#include "Classes/ccb/parts/wish/WishPvpMaterials.h"

#include <algorithm>
#include <utility>

#include "engine/platform/Random.h"

// Expands rewards into one id per unit, mixes them and computes where each goes in the drop grid.
// `position` needs the height the content really has, normally the one from `contentHeight` for
// the same item count.
std::vector<int> WishPvpMaterials::itemList(const std::vector<Work::Reward>& rewards) {
  std::vector<int> items;
  for (const Work::Reward& reward : rewards) {
    for (int i = 0; i < reward.count; ++i) items.push_back(reward.rewardId);
  }
  return items;
}

void WishPvpMaterials::shuffle(std::vector<int>& items) {
  engine::Random* random = engine::Random::getInstance();
  // The partner may be the item itself, so an item can stay in place. Lists of 0 or 1 items are
  // left alone and draw nothing.
  for (size_t i = 1; i < items.size(); ++i) {
    const size_t j = static_cast<size_t>(random->nextPositive()) % (i + 1);
    std::swap(items[i], items[j]);
  }
}

// 7 items give 6 / 7 + 1 = 1 row, 8 give 2.
int WishPvpMaterials::rows(int count) { return count <= 0 ? 1 : (count - 1) / kColumns + 1; }

float WishPvpMaterials::contentHeight(int count, float viewHeight) {
  return std::max(viewHeight, static_cast<float>(rows(count)) * kCellSize);
}

// Rows run down from the content height: index 8 in a height of 80 is column 1 of the second row,
// at x 40 and y 40.
WishPvpMaterials::Point WishPvpMaterials::position(int index, float contentHeight) {
  return Point { static_cast<float>(index % kColumns) * kCellSize,
                 contentHeight - static_cast<float>(index / kColumns) * kCellSize };
}
