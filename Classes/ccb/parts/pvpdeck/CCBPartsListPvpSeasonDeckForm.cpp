// @file The paged list of the five season PvP decks.
#include "Classes/ccb/parts/pvpdeck/CCBPartsListPvpSeasonDeckForm.h"

#include <algorithm>

#include "Classes/customView/FitScrollView.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Adapts the paged deck list to season pages by overriding the page height and the cell factory,
// while loading and paging stay in the base class. It adds arrows and a second delegate pointer
// for crown lock taps. Arrow visibility changes only in setArrow, so it has to be called again
// after the focus moves.
constexpr const char* kSource = "CCBPartsListPvpSeasonDeckForm.cpp";
}  // namespace

CCBPartsListPvpSeasonDeckForm* CCBPartsListPvpSeasonDeckForm::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsListPvpSeasonDeckForm>(parent, reader);
}

bool CCBPartsListPvpSeasonDeckForm::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbPartsArrowL_")) return bindMember(m_arrowLeft, node, kSource);
  if (target == this && isMemberName(name, "ccbPartsArrowR_")) return bindMember(m_arrowRight, node, kSource);
  return CCBPartsListPvpDeckForm::onAssignCCBMemberVariable(target, name, node);
}

void CCBPartsListPvpSeasonDeckForm::setSeasonDelegate(CCBPartsListPvpSeasonDeckFormDelegate* delegate) {
  m_seasonDelegate = delegate;
  // The base class keeps its own pointer for the shared slots. Calling setDelegate alone would
  // leave m_seasonDelegate unchanged, and crown lock taps follow that one.
  setDelegate(delegate);
}

CCBPartsCellPvpDeckForm* CCBPartsListPvpSeasonDeckForm::makeCell() {
  CCBPartsCellPvpSeasonDeckForm* cell = CCBPartsCellPvpSeasonDeckForm::createFromCCB();
  // Only the season delegate is set here; placeCell sets the base delegate afterwards.
  if (cell) cell->setSeasonDelegate(this);
  return cell;
}

void CCBPartsListPvpSeasonDeckForm::pressedArrowButton(int direction) {
  if (!getScrollView()) return;
  // Clamped to pages 0 to 4: going left from page 0 gives -1, then 0, and going right from page 4
  // gives 5, then 4.
  const int target = std::max(0, std::min(kPages - 1, getFocusIndex() + (direction == 1 ? -1 : 1)));
  getScrollView()->setContentIndexOffset(target);
}

void CCBPartsListPvpSeasonDeckForm::setArrow() {
  const int focus = getFocusIndex();
  if (m_arrowLeft) m_arrowLeft->setVisible(focus != 0);
  if (m_arrowRight) m_arrowRight->setVisible(focus != kPages - 1);
}

void CCBPartsListPvpSeasonDeckForm::pressedCrownLock(int lockNumber) {
  if (m_seasonDelegate) m_seasonDelegate->pressedCrownLock(lockNumber);
}
