// @file What one allocation cell of the raise screen holds and shows: its raise type's ladder, the card's points, the points added on screen, and the buttons' state.
#pragma once

#include <string>
#include <vector>

#include "data/master/dicegame/MRaiseCardPoint.h"
#include "data/user/IUserRaiseCard.h"

namespace Work {

// The points of the whole screen: the player's unspent raise points (never changed on the
// client) and the points the cells have assigned and not yet sent.
struct RaiseAllocationTotals {
  int unspentPoints { 0 };
  int allocated { 0 };
  int freePoints() const { return unspentPoints - allocated; }
};

// The labels and buttons of a cell, as `updateView`, plus and minus leave them.
struct RaiseAllocateCellView {
  struct Rgb {
    int r { 255 };
    int g { 255 };
    int b { 255 };
    bool operator==(const Rgb& other) const { return r == other.r && g == other.g && b == other.b; }
  };
  bool hasCurrentStep { false };  // the before texts are set only with a current step
  int beforeValue { 0 };          // base + the current step's value
  std::string beforeName;         // the current step's text
  bool showsAfter { false };      // the change node and the after texts
  int afterValue { 0 };
  std::string afterName;
  bool shortageBadge { false };
  bool plusEnabled { false };
  bool minusEnabled { false };
  std::string pointsText;  // the next step's need, " MAX " or "-"
  Rgb pointsColour;
};

// One raise type of the selected card. `ladder` holds the type's MRaiseCardPoint rows of the
// event and card in table order; a step's `raisePoint` is the total of the type's points it
// needs. Type 11 is a cell without a type. GL thread only.
class RaiseAllocateCellState {
 public:
  static constexpr int kRaiseTypeNone = 11;
  static constexpr const char* kMaxText = " MAX ";
  static constexpr const char* kLockedText = "-";
  static const RaiseAllocateCellView::Rgb kShortageColour;
  static const RaiseAllocateCellView::Rgb kEnoughColour;
  static const RaiseAllocateCellView::Rgb kMaxColour;

  RaiseAllocateCellState() = default;
  // `base`: the card's maxOffense for type 1, maxDefense for type 2, else 0.
  RaiseAllocateCellState(int raiseType, int currentPoints, int base, std::vector<MRaiseCardPoint> ladder);
  // The cell of a type of the card, its ladder read from the master rows of the event and card.
  static RaiseAllocateCellState fromMaster(int raiseType, const IUserRaiseCard& card, int base);
  // The card's maxOffense for type 1, its maxDefense for type 2, else 0 (also without its row).
  static int baseOf(int raiseType, int cardId);

  int getRaiseType() const { return m_raiseType; }
  // The card's current points of the type.
  int getRaiseTypePoint() const { return m_currentPoints; }
  // Current + pending; 0 for a cell without a type.
  int getRaisePoint() const;
  int getPendingPoints() const { return m_pending; }
  bool isCannotAdd() const { return m_cannotAdd; }
  bool isLocked() const { return m_locked; }
  const RaiseAllocateCellView& view() const { return m_view; }

  // The next step: its whole need goes to the allocated total. False (nothing changes) at the top.
  bool pressedPlus(RaiseAllocationTotals& totals);
  // The previous step above the card's own points; back at them the after texts go.
  bool pressedMinus(RaiseAllocationTotals& totals);
  // The buttons and the need label against the free points; nothing while locked.
  void updateView(RaiseAllocationTotals& totals);
  // One press of plus unless the free points cannot pay the next step.
  bool autoAllocate(RaiseAllocationTotals& totals);
  void lock();

 private:
  const MRaiseCardPoint* currentStep() const;
  const MRaiseCardPoint* nextStep() const;
  const MRaiseCardPoint* previousStep() const;
  void showCurrent();
  void showAfter(const MRaiseCardPoint& step);
  void moveTo(const MRaiseCardPoint& step, RaiseAllocationTotals& totals);

  int m_raiseType { kRaiseTypeNone };
  int m_currentPoints { 0 };
  int m_base { 0 };
  std::vector<MRaiseCardPoint> m_ladder;
  int m_pending { 0 };
  bool m_cannotAdd { false };
  bool m_locked { false };
  RaiseAllocateCellView m_view;
};

}  // namespace Work
