// @file The back picker's card table.
#include "Classes/ccb/parts/pvpdeck/CCBPartsContainerPvpDeckCardSelect.h"

#include "Classes/Work/CardWork.h"
#include "Classes/Work/PvpWork/PvpDeckWork.h"
#include "Classes/ccb/parts/pvpdeck/CCBPartsContainerPvpDeckCardSelectDelegate.h"
#include "Classes/ccb/parts/pvpdeck/PvpDeckFormRules.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/KizunaUtil.h"
#include "Classes/core/Util.h"
#include "engine/base/CCArray.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCTableViewCell.h"

using namespace Zorvik::CCB::Parts;

namespace {
// Shows the player's cards as rows of thumbs and turns taps into add or remove calls on the
// delegate. m_rows maps slot keys to records, and a record points into m_list by index, so the two
// must stay in step. The card list has to be set before createTable(), which builds the rows and
// then loads the table. Sort and filter changes rebuild the rows, while a tap refreshes the
// grey-out and reloads in place.
constexpr int kNextStatus = 8;
}  // namespace

CCBPartsContainerPvpDeckCardSelect* CCBPartsContainerPvpDeckCardSelect::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsContainerPvpDeckCardSelect>(parent, reader);
}

CCBPartsContainerPvpDeckCardSelect::~CCBPartsContainerPvpDeckCardSelect() {
  // The table holds plain pointers to this object as data source and delegate. They are cleared
  // first so that a table still retained elsewhere cannot call back into a destroyed part.
  if (m_table) {
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
  m_delegate = nullptr;
}

void CCBPartsContainerPvpDeckCardSelect::createTable(const Work::PvpDeck* deck, int filter, int sort, int statusType) {
  m_deck = deck;
  m_filter = filter;
  m_sort = sort;
  m_statusType = statusType;
  // The rows must exist before the table is created or reloaded, because
  // numberOfCellsInTableView() answers from them.
  rebuild();
  if (!m_table) {
    m_table = engine::RetainPtr<CCTableView>(CCTableView::create(this, getContentSize()));
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionVertical);
    m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
    m_table->setDelegate(this);
    addChild(m_table.get());
  }
  m_table->reloadData();
}

void CCBPartsContainerPvpDeckCardSelect::updateEditDeckCardList() {
  Work::PvpDeckWork::updateEditDeckCardList(m_deck, &m_list, false, true);
}

void CCBPartsContainerPvpDeckCardSelect::rebuild() {
  // Without a deck the earlier rows stay as they are. build() receives the list by pointer, and
  // the resulting card indexes are meant for that same m_list.
  if (m_deck) m_rows.build(&m_list, *m_deck, m_filter, m_sort);
}

void CCBPartsContainerPvpDeckCardSelect::reloadKeepingOffset() {
  if (!m_table) return;
  // The offset is read before the reload and put back afterwards, so a tap or a status change does
  // not move the player to another part of the list.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset);
}

CCSize CCBPartsContainerPvpDeckCardSelect::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

unsigned int CCBPartsContainerPvpDeckCardSelect::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rows.getRowCount());
}

CCTableViewCell* CCBPartsContainerPvpDeckCardSelect::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  // A reused cell still carries the thumbs of its former row; fillRow() overwrites or hides them.
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  fillRow(cell, static_cast<int>(idx));
  return cell;
}

void CCBPartsContainerPvpDeckCardSelect::fillRow(CCTableViewCell* cell, int row) {
  for (int column = 0; column < PvpDeckFormRules::kThumbsPerRow; ++column) {
    // A row's thumbs are its children in column order.
    CCArray* children = cell->getChildren();
    auto* thumb = children && static_cast<int>(children->count()) > column
                      ? dynamic_cast<CCBPartsThumb*>(children->objectAtIndex(static_cast<unsigned>(column)))
                      : nullptr;
    // A slot without a record, such as the free places after the last card, shows no thumb. An old
    // thumb there is hidden, not removed, which keeps child order equal to column order.
    const int key = PvpDeckFormRules::slotKey(row, column);
    const PvpDeckCardSelectRows::Record* record = m_rows.find(key);
    if (!record) {
      if (thumb) thumb->setVisible(false);  // a spare thumb of a reused row
      continue;
    }
    if (!thumb) {
      thumb = dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
      if (!thumb) continue;
      cell->addChild(thumb);
    }
    const IUserCard& card = m_list[static_cast<size_t>(record->cardIndex)].userCard;
    thumb->setVisible(true);
    thumb->setAnchorPoint(CCPoint(0.5f, 0.5f));
    // Column 0 is centred at x 44 and column 4 at 44 + 58 * 4 = 276, leaving the same 44 points to
    // the right edge of the 320-point row.
    thumb->setPosition(CCPoint(kFirstThumbX + kThumbStep * static_cast<float>(column), kThumbY));
    thumb->createCcbCard(card.userCardId, static_cast<unsigned int>(card.cardId));
    thumb->setIUserCard(card, card.cost);
    thumb->setDisplayType(record->position);
    thumb->setGrayOut(record->greyed);
    thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
    thumb->setReader(record->partner);
    thumb->setProtectVisible(card.protectionFlg != 0);
    thumb->setStatusType(m_statusType);
    thumb->setDelegate(this);
    thumb->openDetail = false;
    thumb->setTag(key);
  }
}

void CCBPartsContainerPvpDeckCardSelect::singleTapFromThumb(CCObject* sender) {
  auto* thumb = dynamic_cast<CCBPartsThumb*>(sender);
  if (!thumb || !m_deck) return;
  // The thumb's card decides, whatever row the table reused it for.
  for (const auto& [key, record] : m_rows.getRecords()) {
    // This is a copy, so the card passed to the delegate stays valid even if the callback replaces
    // or reorders m_list.
    const IUserCard card = m_list[static_cast<size_t>(record.cardIndex)].userCard;
    if (thumb->getUserCardId() != card.userCardId) continue;
    const PvpDeckCardSelectRows::TapResult result = m_rows.tap(key);
    // An ignored tap changes nothing, so neither the delegate nor the table hears of it.
    if (result == PvpDeckCardSelectRows::kTapIgnored) return;
    if (m_deck->frontCards.size() > static_cast<size_t>(Work::PvpDeckWork::kMaxFrontCards)) {
      engine::assertFailed("front menber count is over.");
    }
    if (m_delegate) {
      if (result == PvpDeckCardSelectRows::kTapAdd) m_delegate->onUpdateLocalCardDeckAdd(card);
      if (result == PvpDeckCardSelectRows::kTapRemove) m_delegate->onUpdateLocalCardDeckClear(card);
    }
    // Runs after the delegate call, so flags that the delegate had recomputed through
    // updateEditDeckCardList() are already in m_list when the grey-out is read.
    m_rows.refreshGreyed(m_list);
    reloadKeepingOffset();
    // One tap handles one card. Leaving here also avoids stepping on through records that may have
    // changed during the callback.
    return;
  }
}

void CCBPartsContainerPvpDeckCardSelect::changeStatusType(int type) {
  // Type 8 moves on from the current status, while a value such as 3 is taken as the status
  // itself. The result is also stored in the game-data manager, where the season deck page reads
  // its current status.
  m_statusType = type == kNextStatus ? Work::CardWork::getNextCommonCardThumbStatusType(
                                           static_cast<ZelvothCommon::EThumbStatusType>(m_statusType))
                                     : type;
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(m_statusType);
  reloadKeepingOffset();
}

void CCBPartsContainerPvpDeckCardSelect::clearAllSelection() {
  // The delegate empties the group before the rebuild, since the rows are worked out from the deck
  // as it then stands.
  if (m_delegate) m_delegate->onUpdateLocalCardClear();
  rebuild();
  reloadKeepingOffset();
}

void CCBPartsContainerPvpDeckCardSelect::changeCardSort(int sort) {
  m_sort = sort;
  rebuild();
  // The offset is not restored here, unlike after a tap: with a new order the old position would
  // show different cards.
  if (m_table) m_table->reloadData();
}

void CCBPartsContainerPvpDeckCardSelect::changeCardDisplay(int filter) {
  m_filter = filter;
  rebuild();
  if (m_table) m_table->reloadData();
}
