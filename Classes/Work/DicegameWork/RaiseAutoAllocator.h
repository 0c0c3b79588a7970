// @file The raise screen's automatic allocation: the unspent points spread over the cells step by step in the order of preference.
#pragma once

#include <vector>

#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"
#include "data/master/dicegame/MRaiseCardPoint.h"

namespace Work {

class RaiseAutoAllocator {
 public:
  // Starts from nothing allocated, then walks `priority` (the steps still ahead of the card, in
  // the order of `getPrioritySortRaiseCardPointList`): each row presses plus once on the cell
  // of its type unless the free points cannot pay that cell's next step, and every press
  // judges all cells again before the next row. Rows of a type without a cell are passed over.
  static void allocate(const std::vector<RaiseAllocateCellState*>& cells, const std::vector<MRaiseCardPoint>& priority,
                       RaiseAllocationTotals& totals);
  // Nothing allocated: every cell back at the card's own points.
  static void reset(const std::vector<RaiseAllocateCellState*>& cells, RaiseAllocationTotals& totals);
  static void updateAll(const std::vector<RaiseAllocateCellState*>& cells, RaiseAllocationTotals& totals);
};

}  // namespace Work
