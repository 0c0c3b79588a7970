// @file The raid card picker's list.
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelect.h"

#include "Classes/Work/CardWork.h"
#include "Classes/Work/RaidWork.h"
#include "Classes/ccb/parts/raid/deck/CCBPartsRaidContainerDeckCardSelectDelegate.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/KizunaUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {

// Lists the player's raid cards in a scrolling table and edits the party by taps. m_list holds the
// cards, and m_rows derives from it what each thumbnail shows, with indexes into that same list,
// so a new list or filter calls for makeThumbnailInfoList before the table is reloaded. A tap goes
// to m_work, which returns the next list; rows, table and screen then follow in that order. Sort
// and filter changes take the same path, but fetch the list again first.
bool passesFilter(const IUserCard& card, int filter) { return Work::CardWork::checkSkillEffectType(card, filter); }

}  // namespace

CCBPartsRaidContainerDeckCardSelect* CCBPartsRaidContainerDeckCardSelect::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsRaidContainerDeckCardSelect>(parent, reader);
}

// The rows get the filter test as a function, and the filter value itself arrives with each build.
CCBPartsRaidContainerDeckCardSelect::CCBPartsRaidContainerDeckCardSelect() : m_rows(&passesFilter) {}

CCBPartsRaidContainerDeckCardSelect::~CCBPartsRaidContainerDeckCardSelect() {
  if (m_table) {
    // The table is reference counted and calls back through plain pointers, so both are cleared in
    // case it outlives this list.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
}

void CCBPartsRaidContainerDeckCardSelect::onEnter() {
  CCNode::onEnter();
  // onEnter runs each time the node comes on stage; without the flag a tall screen would shift and
  // grow the list again on each entry.
  if (m_grown || !ScreenConst::isTallScreen()) return;
  m_grown = true;
  setPositionY(getPositionY() - ScreenConst::kTallScreenShift);
  setContentSize(CCSize(getContentSize().width, getContentSize().height + kTallGrowth));
}

void CCBPartsRaidContainerDeckCardSelect::createTableView(int filter, int sort, int statusType) {
  m_statusType = statusType;
  // The rows are built before the table is made or reloaded, because the table asks this object
  // for the row count and the cells.
  makeThumbnailInfoList(filter, sort);
  if (!m_table) {
    // The view size is taken from the content size once, here, so the growth for tall screens must
    // have happened before. Later calls keep the table and only reload it.
    m_table = engine::RetainPtr<CCTableView>(CCTableView::create(this, getContentSize()));
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setDelegate(this);
    addChild(m_table.get());
  }
  m_table->reloadData();
}

void CCBPartsRaidContainerDeckCardSelect::makeThumbnailInfoList(int filter, int sort) {
  m_filter = filter;
  m_sort = sort;
  // The screen's list of selected ids is emptied before it is refilled below; otherwise ids from
  // earlier builds would pile up. The rows are built even without a delegate.
  if (m_delegate) m_delegate->clearSelectedUserCardIdList();
  const std::vector<std::string> selected = m_rows.build(m_list, filter);
  if (!m_delegate) return;
  for (const std::string& id : selected) m_delegate->setSelectedUserCardIdList(id);
}

void CCBPartsRaidContainerDeckCardSelect::reloadTable(TableContentOffsetType offsetType) {
  if (!m_table) return;
  if (offsetType == kOffsetTop) {
    m_table->reloadData();
    return;
  }
  // The offset is read before the reload and put back after it, so the player stays at the same
  // place in the list.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset);
}

void CCBPartsRaidContainerDeckCardSelect::refetch() {
  // Without a work object the old list stays, and callers rebuild their rows from it.
  if (m_work) m_list = m_work->getRaidCardListDataV2(m_sort, m_attribute);
}

void CCBPartsRaidContainerDeckCardSelect::changeCardSort(int sort) {
  m_sort = sort;
  // The order of the cards comes from the fetch, so a new sort needs a new list and not just a
  // rebuild.
  refetch();
  makeThumbnailInfoList(m_filter, m_sort);
  reloadTable(kOffsetKeep);
}

void CCBPartsRaidContainerDeckCardSelect::changeCardDisplay(int filter) {
  m_filter = filter;
  refetch();
  makeThumbnailInfoList(m_filter, m_sort);
  // A new filter can change the number of rows, so the old offset is not carried over.
  reloadTable(kOffsetTop);
}

void CCBPartsRaidContainerDeckCardSelect::changeStatusType() {
  m_statusType = Work::CardWork::getNextCommonCardThumbStatusType(static_cast<ZelvothCommon::EThumbStatusType>(m_statusType));
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(m_statusType);
  // Only the look of the thumbnails changes: fillRow reads m_statusType for each one, so neither a
  // fetch nor a rebuild is needed.
  reloadTable(kOffsetKeep);
}

void CCBPartsRaidContainerDeckCardSelect::clearAllSelection() {
  // Cleared before the rebuild, which hands the rows' selected ids on to the screen.
  m_rows.clearSelection();
  makeThumbnailInfoList(m_filter, m_sort);
  reloadTable(kOffsetKeep);
}

std::vector<IUserCard> CCBPartsRaidContainerDeckCardSelect::setDeck() {
  return m_rows.party(m_list, Work::RaidWork::kFrontSlots);
}

CCSize CCBPartsRaidContainerDeckCardSelect::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

unsigned int CCBPartsRaidContainerDeckCardSelect::numberOfCellsInTableView(CCTableView* /*table*/) {
  // Counts rows, not cards; fillRow works out the cards of a row from its index and the column.
  return static_cast<unsigned int>(m_rows.getRowCount());
}

CCTableViewCell* CCBPartsRaidContainerDeckCardSelect::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  // Thumbnails are made only for a new cell; a reused one still has those of an earlier row, which
  // fillRow overwrites.
  if (!cell) {
    cell = CCTableViewCell::create();
    for (int column = 0; column < RaidDeckCardSelectRows::kColumns; ++column) {
      CCNode* thumb = Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader());
      // Stopping here keeps the children in column order without gaps, since fillRow takes the
      // child's index as its column. Columns that were not built are skipped there.
      if (!thumb) break;
      thumb->setPosition(CCPoint(kFirstThumbX + kThumbStep * static_cast<float>(column), kThumbY));
      cell->addChild(thumb);
    }
  }
  fillRow(cell, static_cast<int>(idx));
  return cell;
}

void CCBPartsRaidContainerDeckCardSelect::fillRow(CCTableViewCell* cell, int row) {
  CCArray* children = cell->getChildren();
  for (int column = 0; column < RaidDeckCardSelectRows::kColumns; ++column) {
    auto* thumb = children && static_cast<int>(children->count()) > column
                      ? dynamic_cast<CCBPartsThumb*>(children->objectAtIndex(static_cast<unsigned>(column)))
                      : nullptr;
    if (!thumb) continue;
    const ThumbnailInfo* info = m_rows.find(RaidDeckCardSelectRows::tagOf(row, column));
    // The index is checked against the current list before use. A place without a card is hidden,
    // because a reused thumbnail would go on showing the card of its earlier row.
    if (!info || !m_list || info->index >= static_cast<int>(m_list->cards.size())) {
      thumb->setVisible(false);  // past the last card
      continue;
    }
    const IUserCard& card = m_list->cards[static_cast<size_t>(info->index)].card;
    thumb->setTag(info->tag);
    thumb->setDelegate(this);
    thumb->openDetail = false;
    // From here on each property is set whatever its value, since a reused thumbnail carries the
    // grey state, number and marks of another card.
    thumb->createCcbCard(card.userCardId, static_cast<unsigned int>(card.cardId));
    thumb->setIUserCard(card, card.cost);
    thumb->setDisplayType(info->displayType);
    thumb->setGrayOut(info->grayOut);
    thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
    thumb->setStatusType(m_statusType);
    thumb->setReader(info->isPartner);
    thumb->setNumberSpriteNoGray(static_cast<unsigned int>(info->number));
    // Undoes the hiding above when a thumbnail from a short row is used again for a full one.
    thumb->setVisible(true);
    thumb->setProtectVisible(card.protectionFlg != 0);
  }
}

void CCBPartsRaidContainerDeckCardSelect::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (!thumb || !m_delegate || !m_work) return;
  const ThumbnailInfo* info = m_rows.findTappable(m_list, thumb->getUserCardId());
  if (!info) return;  // a greyed card, or one the list does not hold
  // Copied and not referenced, because the next line replaces m_list, and the old list may go with
  // it. `info` likewise belongs to the old rows and must not be used after the rebuild.
  const Work::RaidCard card = m_list->cards[static_cast<size_t>(info->index)];
  // The card's own flag decides: a card already in the party is taken out, another one is added.
  m_list = m_work->pressRaidCard(&card, card.isInDeck ? Work::kRaidDeckPressRemove : Work::kRaidDeckPressAdd);
  makeThumbnailInfoList(m_filter, m_sort);
  reloadTable(kOffsetKeep);
  // The screen is told last, when its selected ids and the table already match the new list.
  m_delegate->onUpdateLocalCardDeck();
}

void CCBPartsRaidContainerDeckCardSelect::longTapFromThumb(CCObject* /*sender*/) {
  // The sender is not passed on, so the delegate does not learn from this call which card was
  // held.
  if (m_delegate) m_delegate->longTapFromThumb();
}
