// @file Which cell of the header's bingo sheet shows its task.
#include "Classes/ccb/parts/wish/WishFeaturedCell.h"

#include <algorithm>

namespace {

// Picks the next cell to feature, either after new progress (afterUpdate) or on an arrow press
// (step). Neither keeps state: the caller passes in the current cell and stores the answer.
constexpr int kFirstCell = 1;
constexpr int kLastCell = 9;
constexpr int kMaxSteps = 8;

bool listed(const std::vector<int>& massNos, int massNo) {
  return std::find(massNos.begin(), massNos.end(), massNo) != massNos.end();
}

}  // namespace

int WishFeaturedCell::afterUpdate(int featured, const std::vector<int>& clearedMasses,
                                  const std::vector<MWishBingoMass>& cells,
                                  const std::function<bool(int massNo)>& shownCleared) {
  if (!listed(clearedMasses, featured)) return featured;
  for (const MWishBingoMass& cell : cells) {
    // Without a shownCleared callback the first cell of the list is taken.
    if (!shownCleared || !shownCleared(cell.massNo)) return cell.massNo;
  }
  return kNone;
}

int WishFeaturedCell::step(int featured, bool left, const std::vector<int>& clearedMasses) {
  int candidate = featured;
  // From 5 going right, eight steps try 6 to 9 and then 1 to 4, so the other cells are each tested
  // once and the starting cell is not.
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    candidate += left ? -1 : 1;
    if (candidate > kLastCell) candidate = kFirstCell;
    if (candidate < kFirstCell) candidate = kLastCell;
    if (!listed(clearedMasses, candidate)) return candidate;
  }
  return featured;
}
