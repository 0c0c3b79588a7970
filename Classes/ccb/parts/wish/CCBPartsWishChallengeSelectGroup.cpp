// @file One challenge group's strip of create-challenge cells.
#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectGroup.h"

#include "Classes/ccb/parts/wish/CCBPartsWishChallengeSelectCell.h"
#include "Classes/ccb/parts/wish/WishChallengeSelectRules.h"
#include "engine/actions/CCActionEase.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"

// Builds a row of cells from a list of challenge parameters and shifts the whole row so that the
// cell at m_index is in view. setData() fills the row and places it through setIndex(), which
// positions at once, while pageMove() changes the index by one and animates every cell to its new
// place. Both take the positions from WishChallengeSelectRules::cellX(). m_moving blocks further
// paging until the slide time has passed.
CCBPartsWishChallengeSelectGroup* CCBPartsWishChallengeSelectGroup::create() {
  return engine::createAutoreleased<CCBPartsWishChallengeSelectGroup>(
      [](CCBPartsWishChallengeSelectGroup* made) { return made->init(); });
}

CCBPartsWishChallengeSelectGroup::~CCBPartsWishChallengeSelectGroup() = default;

void CCBPartsWishChallengeSelectGroup::setData(int eventId,
                                               const std::vector<Data::TWishChallengeParameter*>& parameters,
                                               CCBPartsWishChallengeSelectCellDelegate* delegate) {
  for (Data::TWishChallengeParameter* parameter : parameters) {
    CCBPartsWishChallengeSelectCell* cell = CCBPartsWishChallengeSelectCell::createFromCCB();
    // A cell that could not be created is skipped, so m_cells can be shorter than the parameter
    // list and later cells then move up one index.
    if (!cell) continue;
    addChild(cell);
    cell->setDelegate(delegate);
    cell->setData(parameter, eventId);
    m_cells.emplace_back(cell);
  }
  setIndex(0);
}

void CCBPartsWishChallengeSelectGroup::setIndex(int index) {
  m_index = index;
  for (size_t cell = 0; cell < m_cells.size(); ++cell) {
    // A slide still running on the cell would go on moving it after setPosition(), so it is
    // stopped first.
    m_cells[cell]->stopAllActions();
    m_cells[cell]->setPosition(ccp(WishChallengeSelectRules::cellX(static_cast<int>(cell), m_index), 0));
  }
}

void CCBPartsWishChallengeSelectGroup::pageMove(int direction) {
  if (m_moving) return;
  // Only 0 means back; any other value means forward.
  if (direction == 0) {
    if (m_index == 0) return;
    --m_index;
  } else {
    // With three cells the last index is 2, and 2 >= 2 stops the move. An empty row gives 0 >= -1
    // and stops as well.
    if (m_index >= getCellCount() - 1) return;
    ++m_index;
  }
  for (size_t cell = 0; cell < m_cells.size(); ++cell) {
    const CCPoint target = ccp(WishChallengeSelectRules::cellX(static_cast<int>(cell), m_index), 0);
    m_cells[cell]->runAction(CCEaseInOut::create(CCMoveTo::create(kSlideSeconds, target), kEaseRate));
  }
  m_moving = true;
  // The group itself waits as long as the cells slide, then endMove() clears the flag, so one
  // callback serves the whole row.
  runAction(CCSequence::createWithTwoActions(
      CCDelayTime::create(kSlideSeconds),
      CCCallFunc::create(this, callfunc_selector(&CCBPartsWishChallengeSelectGroup::endMove))));
}

// The gap is part of the width, so this is one cell plus its spacing, not the bare cell.
CCSize CCBPartsWishChallengeSelectGroup::getIndexSize() const {
  const CCSize base = CCBPartsWishChallengeSelectCell::getBaseContentSize();
  return CCSize(base.width + WishChallengeSelectRules::kCellGap, base.height);
}
