// @file The raise screen's arithmetic of one raise type: the steps plus and minus move to, the allocated total, and what the cell shows.
#include "Classes/Work/DicegameWork/RaiseAllocateCellState.h"

#include <algorithm>
#include <utility>

#include "data/master/card/MCard.h"
#include "data/work/CardDataWork.h"
#include "data/work/DicegameDataWork.h"

namespace Work {

// Serves both a step the free points cannot pay and a locked cell.
const RaiseAllocateCellView::Rgb RaiseAllocateCellState::kShortageColour { 200, 200, 200 };
const RaiseAllocateCellView::Rgb RaiseAllocateCellState::kEnoughColour { 255, 255, 255 };
const RaiseAllocateCellView::Rgb RaiseAllocateCellState::kMaxColour { 240, 47, 84 };

// Fills the before texts at once, but both buttons stay disabled until the first `updateView`,
// which needs the screen's totals.
RaiseAllocateCellState::RaiseAllocateCellState(int raiseType, int currentPoints, int base,
                                               std::vector<MRaiseCardPoint> ladder)
    : m_raiseType(raiseType), m_currentPoints(currentPoints), m_base(base), m_ladder(std::move(ladder)) {
  showCurrent();
}

RaiseAllocateCellState RaiseAllocateCellState::fromMaster(int raiseType, const IUserRaiseCard& card, int base) {
  std::vector<MRaiseCardPoint> ladder;
  for (const MRaiseCardPoint& row : Data::DicegameDataWork().getMRaiseCardPointListAll()) {
    // Table order is kept and matters: `nextStep` takes the first row above the points reached.
    // From 10, a ladder of 10, 30, 50 leads to 30, but 10, 50, 30 would lead to 50.
    if (row.eventId == card.eventId && row.cardId == card.cardId && row.raiseType == raiseType) ladder.push_back(row);
  }
  const int current = static_cast<int>(Data::DicegameDataWork::getRaisePointFromRaiseType(raiseType, card));
  return RaiseAllocateCellState(raiseType, current, base, std::move(ladder));
}

int RaiseAllocateCellState::baseOf(int raiseType, int cardId) {
  if (raiseType != 1 && raiseType != 2) return 0;
  MCard card;
  if (!Data::CardDataWork().getMCard(&card, cardId)) return 0;
  return raiseType == 1 ? card.maxOffense : card.maxDefense;
}

int RaiseAllocateCellState::getRaisePoint() const {
  if (m_raiseType == kRaiseTypeNone) return 0;
  return m_currentPoints + m_pending;
}

const MRaiseCardPoint* RaiseAllocateCellState::currentStep() const {
  // Only an exact match counts, and pending points are left out. With steps at 20 and 30, a card
  // at 25 has no current step.
  for (const MRaiseCardPoint& step : m_ladder) {
    if (step.raisePoint == m_currentPoints) return &step;
  }
  return nullptr;
}

// The first row in table order above the points reached on screen.
const MRaiseCardPoint* RaiseAllocateCellState::nextStep() const {
  const int reached = m_currentPoints + m_pending;
  for (const MRaiseCardPoint& step : m_ladder) {
    if (step.raisePoint > reached) return &step;
  }
  return nullptr;
}

// The last row in table order below the points reached on screen.
const MRaiseCardPoint* RaiseAllocateCellState::previousStep() const {
  const int reached = m_currentPoints + m_pending;
  for (auto step = m_ladder.rbegin(); step != m_ladder.rend(); ++step) {
    if (step->raisePoint < reached) return &*step;
  }
  return nullptr;
}

// Steps missing from the master data leave the before texts as they were.
void RaiseAllocateCellState::showCurrent() {
  // The after texts are cleared before the step is looked up, so they go even when the ladder has
  // no row for the card's points.
  m_view.showsAfter = false;
  m_view.afterValue = 0;
  m_view.afterName.clear();
  const MRaiseCardPoint* step = currentStep();
  if (!step) return;
  m_view.hasCurrentStep = true;
  m_view.beforeValue = m_base + step->raiseValue;
  m_view.beforeName = step->raiseValueName;
}

void RaiseAllocateCellState::showAfter(const MRaiseCardPoint& step) {
  m_view.showsAfter = true;
  m_view.afterValue = m_base + step.raiseValue;
  m_view.afterName = step.raiseValueName;
}

// The total moves by the distance from the points reached, the pending points are measured from
// the card's own. With current 10, pending 20 and a step at 60, allocated grows by 30 and pending
// becomes 50. The total must come first, as it needs the old pending value.
void RaiseAllocateCellState::moveTo(const MRaiseCardPoint& step, RaiseAllocationTotals& totals) {
  totals.allocated += step.raisePoint - m_currentPoints - m_pending;
  m_pending = step.raisePoint - m_currentPoints;
}

// Does not check whether the free points can pay the step; that test lies in `updateView`, through
// `plusEnabled` and `m_cannotAdd`.
bool RaiseAllocateCellState::pressedPlus(RaiseAllocationTotals& totals) {
  const MRaiseCardPoint* step = nextStep();
  if (!step) return false;
  showAfter(*step);
  moveTo(*step, totals);
  return true;
}

// With steps 10, 30, 50, current 30 and pending 20, minus moves to 30 and gives 20 back. Pressed
// again it moves to 10, making pending -20 and allocated 20 lower; the block below then adds the
// 20 back and sets pending to 0.
bool RaiseAllocateCellState::pressedMinus(RaiseAllocationTotals& totals) {
  const MRaiseCardPoint* step = previousStep();
  if (step) {
    showAfter(*step);
    moveTo(*step, totals);
  }
  if (m_pending <= 0) {
    // Never below the card's own points: minus only undoes what plus added.
    totals.allocated -= m_pending;
    m_pending = 0;
    showCurrent();
  }
  return step != nullptr;
}

void RaiseAllocateCellState::updateView(RaiseAllocationTotals& totals) {
  if (m_locked) return;
  // An allocated total of 0 is also the sign of a reset: each unlocked cell drops its own pending
  // points here.
  if (totals.allocated == 0) {
    m_pending = 0;
    showCurrent();
  }
  const MRaiseCardPoint* step = nextStep();
  if (step) {
    // With current 10, pending 20 and the next step at 60 the need is 30: 30 free points enable
    // plus, 29 show the shortage badge.
    const int need = step->raisePoint - m_currentPoints - m_pending;
    m_cannotAdd = totals.freePoints() < need;
    m_view.shortageBadge = m_cannotAdd;
    m_view.pointsColour = m_cannotAdd ? kShortageColour : kEnoughColour;
    m_view.plusEnabled = !m_cannotAdd;
    m_view.pointsText = std::to_string(need);
  } else {
    m_view.shortageBadge = false;
    m_view.pointsText = kMaxText;
    m_view.pointsColour = kMaxColour;
    m_view.plusEnabled = false;
  }
  m_view.minusEnabled = m_pending > 0;
}

bool RaiseAllocateCellState::autoAllocate(RaiseAllocationTotals& totals) {
  // `m_cannotAdd` dates from the last `updateView`, so the cell must be refreshed after each
  // change of the totals before this is asked.
  if (m_cannotAdd || m_locked) return false;
  return pressedPlus(totals);
}

// `updateView` returns early from now on, so these values stay. Pending points and the allocated
// total are left as they are.
void RaiseAllocateCellState::lock() {
  m_locked = true;
  m_view.plusEnabled = false;
  m_view.minusEnabled = false;
  m_view.pointsText = kLockedText;
  m_view.pointsColour = kShortageColour;
  m_view.shortageBadge = false;
}

}  // namespace Work
