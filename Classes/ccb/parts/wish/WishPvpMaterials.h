// @file The won materials of a rival battle: one item id per unit, shuffled, and their places in
// the drop grid of seven to a row.
#pragma once

#include <vector>

#include "Classes/Work/Reward.h"

class WishPvpMaterials {
 public:
  static constexpr int kColumns = 7;
  static constexpr float kCellSize = 40.0f;

  // Each reward's id repeated its count times, in the rewards' order.
  static std::vector<int> itemList(const std::vector<Work::Reward>& rewards);
  // For i from 1 to n - 1, swaps item i with item (draw mod (i + 1)), drawing on the seeded source.
  static void shuffle(std::vector<int>& items);
  // Rows for n items; an empty list still takes one row.
  static int rows(int count);
  // The content height: the larger of the view's height and the rows' height.
  static float contentHeight(int count, float viewHeight);
  struct Point {
    float x { 0.0f };
    float y { 0.0f };
  };
  // The place of the k-th item (from 0) in a content of that height.
  static Point position(int index, float contentHeight);
};
