// @file The raise screen's automatic allocation over the ordered steps, and its reset.
#include "Classes/Work/DicegameWork/RaiseAutoAllocator.h"

namespace Work {

namespace {

// Empty slots are skipped and the first cell of the type wins; null makes `allocate` pass over the
// row.
RaiseAllocateCellState* cellOf(const std::vector<RaiseAllocateCellState*>& cells, int raiseType) {
  for (RaiseAllocateCellState* cell : cells) {
    if (cell && cell->getRaiseType() == raiseType) return cell;
  }
  return nullptr;
}

}  // namespace

void RaiseAutoAllocator::updateAll(const std::vector<RaiseAllocateCellState*>& cells, RaiseAllocationTotals& totals) {
  for (RaiseAllocateCellState* cell : cells) {
    if (cell) cell->updateView(totals);
  }
}

void RaiseAutoAllocator::reset(const std::vector<RaiseAllocateCellState*>& cells, RaiseAllocationTotals& totals) {
  // Must come before the update, because the cells drop their pending points on seeing a total of
  // 0.
  totals.allocated = 0;
  updateAll(cells, totals);
}

void RaiseAutoAllocator::allocate(const std::vector<RaiseAllocateCellState*>& cells,
                                  const std::vector<MRaiseCardPoint>& priority, RaiseAllocationTotals& totals) {
  reset(cells, totals);
  for (const MRaiseCardPoint& row : priority) {
    RaiseAllocateCellState* cell = cellOf(cells, row.raiseType);
    // Each row is worth one plus. A refused row does not end the run, so a cheaper later one can
    // still be paid.
    if (!cell || !cell->autoAllocate(totals)) continue;
    // Each press shrinks the free points for all cells.
    updateAll(cells, totals);
  }
}

}  // namespace Work
