// @file The scrolling grid of the player's cards for picking one.
#include "Classes/ccb/parts/container/CCBPartsContainerCardListSelect.h"

#include "Classes/ccb/parts/container/CCBPartsContainerCardListSelectDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"

// Rebuilds the grid's records and passes taps on its tiles to the delegate as user card ids.
// Without a delegate a tap does nothing, and a sender that is not a thumb reaches isShownTile as
// null.
CCBPartsContainerCardListSelect* CCBPartsContainerCardListSelect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsContainerCardListSelect>(parent, reader);
}

void CCBPartsContainerCardListSelect::reloadUserCard() {
  buildRecords();
  // The records are sorted before the table is reloaded, so the tiles are drawn in the new order.
  sortUserCardList(getDisplayType(), getSortType());
  reloadTable(false);
}

void CCBPartsContainerCardListSelect::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (m_delegate && isShownTile(thumb)) m_delegate->selectUserCard(thumb->getUserCardId());
}

void CCBPartsContainerCardListSelect::longTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  // A touch that has moved the table is a scroll, not a long press, so it is dropped.
  if (!m_delegate || !isShownTile(thumb) || (getTableView() && getTableView()->isTouchMoved())) return;
  m_delegate->longTapUserCard(thumb->getUserCardId());
}
