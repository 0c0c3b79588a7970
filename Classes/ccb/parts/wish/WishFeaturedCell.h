// @file Which cell of the header's bingo sheet shows its task: kept, handed on, or stepped with the arrows.
#pragma once

#include <functional>
#include <vector>

#include "data/master/wish/MWishBingoMass.h"

class WishFeaturedCell {
 public:
  static constexpr int kNone = 0;

  // After new progress: the featured cell stays unless the server lists it as cleared; then the
  // first cell of the sheet's list (master order) that is not shown cleared takes over, and with
  // every cell cleared kNone is answered.
  static int afterUpdate(int featured, const std::vector<int>& clearedMasses, const std::vector<MWishBingoMass>& cells,
                         const std::function<bool(int massNo)>& shownCleared);
  // One arrow press: left goes down, right up, 9 and 1 wrap, listed cleared cells are skipped.
  // At most eight steps are taken; when they all land on cleared cells the cell stays as it was.
  static int step(int featured, bool left, const std::vector<int>& clearedMasses);
};
