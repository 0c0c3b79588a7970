// @file What the two card grids share.
#include "Classes/ccb/parts/container/CCBPartsContainerCardGrid.h"

#include <cstring>

#include "Classes/Work/CardWork.h"
#include "Classes/Work/MyUserWork.h"
#include "Classes/Work/ScopedDeckCardSort.h"
#include "Classes/ccb/parts/thumbnail/CCBPartsThumb.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/KizunaUtil.h"
#include "Classes/core/ScreenConst.h"
#include "Classes/core/Util.h"
#include "data/work/CardDataWork.h"
#include "data/work/DeckDataWork.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

// Keeps two lists of the player's cards and shows them in a scrolling table. m_records holds every
// owned card with its deck and partner flags, while m_cards holds just those passing the skill
// filter, in display order. The first onEnter loads the stored choices, builds the records, makes
// the table and fills it; later changes of filter or sort rebuild m_cards and reload. Each tile
// takes its card from m_cards and finds its flags in m_records by user card id, and a subclass may
// add to it through decorateTile.
int CCBPartsContainerCardGrid::ThumbRecord::displayKind() const {
  if (front) return kDisplayFront;
  if (support) return kDisplaySupport;
  if (back) return kDisplayBack;
  return kDisplayNone;
}

// The table is a child and is still alive here, as CCNode's destructor runs later. Cutting both
// links keeps it from calling into a grid that is already gone if something else still holds it.
CCBPartsContainerCardGrid::~CCBPartsContainerCardGrid() {
  if (!m_tableView) return;
  m_tableView->setDataSource(nullptr);
  m_tableView->setDelegate(nullptr);
}

bool CCBPartsContainerCardGrid::init() { return CCNode::init(); }

void CCBPartsContainerCardGrid::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsContainerCardGrid::onEnter() {
  CCNode::onEnter();
  // The setup runs once. Without this check each return to the stage would shift a tall-screen
  // grid again and add another 64 to its height.
  if (m_tableView) return;
  if (ScreenConst::isTallScreen()) {
    setPositionY(getPositionY() - ScreenConst::kTallScreenShift);
    setContentSize(CCSize(getContentSize().width, getContentSize().height + kTallGrowth));
  }
  const Data::CardSelectTypeData select = CardSelectDefaults::load();
  m_statusType = static_cast<ZelvothCommon::EThumbStatusType>(select.thumbStatusType);
  buildRecords();
  // The table takes its view size from the content size, so the tall-screen growth has to be done
  // before this.
  createTable();
  sortUserCardList(select.skillDisplayType, select.sortType);
  reloadTable(true);
}

void CCBPartsContainerCardGrid::createTable() {
  m_tableView = CCTableView::create(this, getContentSize());
  if (!m_tableView) return;
  m_tableView->setDirection(kCCScrollViewDirectionVertical);
  m_tableView->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_tableView->setDelegate(this);
  m_tableView->setPosition(CCPoint(0, 0));
  m_tableView->setTouchPriority(Util::getPopupContainerScrollTouchPriority());
  addChild(m_tableView);
}

void CCBPartsContainerCardGrid::buildRecords() {
  m_records.clear();
  for (const IUserCard& card : Data::DeckDataWork().getAllUserCard()) {
    ThumbRecord record;
    record.userCardId = card.userCardId;
    record.cardId = card.cardId;
    m_records.push_back(record);
  }
  // The flags add up over all decks, so a card can be front in one and back in another;
  // displayKind then picks front before support before back. All records are pushed before this
  // loop, because recordOf returns pointers into the vector that a later push_back could
  // invalidate.
  for (const Data::WholeUserDeck& deck : Data::DeckDataWork().getWholeUserDeckListAll()) {
    for (const IUserDeckCard& row : deck.formation1Cards) {
      if (ThumbRecord* record = recordOf(row.userCardId)) record->front = true;
    }
    for (const IUserDeckCard& row : deck.formation2Cards) {
      if (ThumbRecord* record = recordOf(row.userCardId)) record->support = true;
    }
    for (const IUserDeckCard& row : deck.formation3Cards) {
      if (ThumbRecord* record = recordOf(row.userCardId)) record->back = true;
    }
  }
  if (ThumbRecord* partner = recordOf(Work::MyUserWork::getPartnerUserCardId())) partner->partner = true;
}

CCBPartsContainerCardGrid::ThumbRecord* CCBPartsContainerCardGrid::recordOf(const std::string& userCardId) {
  // An empty id matches no record, so a deck row or partner without a card marks nothing.
  if (userCardId.empty()) return nullptr;
  for (ThumbRecord& record : m_records) {
    if (record.userCardId == userCardId) return &record;
  }
  return nullptr;
}

// Does not reload the table itself, so a caller must do so afterwards or the rows shown will not
// match m_cards.
void CCBPartsContainerCardGrid::sortUserCardList(int displayType, int sortType) {
  m_displayType = displayType;
  m_sortType = sortType;
  Data::GameDataManager* manager = Data::GameDataManager::sharedManager();
  Data::CardSelectTypeData select;
  // The stored data is read first so that its other fields, such as the thumb status, survive the
  // write back.
  manager->getCardSelectTypeData(&select);
  select.skillDisplayType = displayType;
  select.sortType = sortType;
  manager->setCardSelectTypeData(&select);
  m_cards.clear();
  // Starts again from all owned cards, so a new filter is never applied on top of the previous
  // one.
  for (const IUserCard& card : Data::DeckDataWork().getAllUserCard()) {
    if (Work::CardWork::checkSkillEffectType(card, displayType)) m_cards.push_back(card);
  }
  Work::ScopedDeckCardSort::doSort(m_cards, sortType);
}

void CCBPartsContainerCardGrid::changeCardDisplay(int displayType) {
  sortUserCardList(displayType, m_sortType);
  reloadTable(true);
}

void CCBPartsContainerCardGrid::changeCardSort(int sortType) {
  sortUserCardList(m_displayType, sortType);
  reloadTable(true);
}

void CCBPartsContainerCardGrid::changeStatusType() {
  m_statusType = Work::CardWork::getNextCommonCardThumbStatusType(m_statusType);
  Data::GameDataManager::sharedManager()->setCardThumbStatusType(m_statusType);
  // The status changes neither which cards are shown nor their order, so no sort is needed and the
  // scroll position is not reset.
  reloadTable(false);
}

void CCBPartsContainerCardGrid::reloadTable(bool toTop) {
  if (!m_tableView) return;
  m_tableView->reloadData();
  // In a table filled from the top the minimum offset shows the first row: a view 400 high with
  // 600 of rows gives y = 400 - 600 = -200.
  if (toTop) m_tableView->setContentOffset(m_tableView->minContainerOffset());
}

unsigned int CCBPartsContainerCardGrid::numberOfCellsInTableView(CCTableView* /*table*/) {
  // Rounds up so a partly filled last row counts: 11 cards give (11 + 4) / 5 = 3 rows, and none
  // give 0.
  return static_cast<unsigned int>((m_cards.size() + kColumns - 1) / kColumns);
}

CCSize CCBPartsContainerCardGrid::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

CCTableViewCell* CCBPartsContainerCardGrid::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* row = table->dequeueCell();
  if (!row) row = CCTableViewCell::create();
  for (int i = 0; i < kColumns; ++i) {
    // A reused row already carries its tiles under these tags, so tiles are loaded only for slots
    // still without one.
    auto* thumb = dynamic_cast<CCBPartsThumb*>(row->getChildByTag(kTileTag + i));
    if (!thumb) {
      thumb = dynamic_cast<CCBPartsThumb*>(Util::loadCustomParts("CCBPartsThumb", CCBPartsThumbBuilderLoader::loader()));
      if (!thumb) continue;
      thumb->setTag(kTileTag + i);
      thumb->setPosition(CCPoint(kFirstTileX + kTileStep * i, kTileY));
      thumb->openDetail = false;
      row->addChild(thumb);
    }
    // With 12 cards, row 2 covers indices 10 to 14: the first two tiles are filled and the other
    // three hidden.
    const size_t index = static_cast<size_t>(idx) * kColumns + static_cast<size_t>(i);
    thumb->setVisible(index < m_cards.size());
    if (index < m_cards.size()) fillTile(thumb, m_cards[index]);
  }
  return row;
}

// Tiles are reused for other cards, so each property is set on every fill, the off state included.
// decorateTile comes last so that a subclass can override what was set here, such as the number
// sprite.
void CCBPartsContainerCardGrid::fillTile(CCBPartsThumb* thumb, const IUserCard& card) {
  thumb->setDelegate(this);
  thumb->setIUserCard(card, card.cost);
  const ThumbRecord* record = recordOf(card.userCardId);
  thumb->setDisplayType(record ? record->displayKind() : kDisplayNone);
  thumb->setReader(record && record->partner);
  thumb->setStatusType(m_statusType);
  thumb->setKizunaBurst(KizunaUtil::isKizunaBursted(std::string(card.kizunaBurstStartDatetime)));
  thumb->setProtectVisible(true);
  thumb->setNumberSprite(false);
  if (record) decorateTile(thumb, *record);
}

bool CCBPartsContainerCardGrid::isShownTile(CCBPartsThumb* thumb) const {
  // A hidden tile is not refilled and may still hold the id of an earlier card, so the id alone
  // would not prove that it is shown.
  if (!thumb || !thumb->isVisible()) return false;
  for (const IUserCard& card : m_cards) {
    if (thumb->getUserCardId() == card.userCardId) return true;
  }
  return false;
}
