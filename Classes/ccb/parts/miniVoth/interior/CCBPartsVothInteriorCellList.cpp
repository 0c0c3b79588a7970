// @file The interior lists' grid.
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellList.h"

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCell.h"
#include "Classes/core/Util.h"
#include "Classes/core/sound/SoundManager.h"
#include "engine/base/LogGuard.h"

// Feeds a horizontal CCTableView from one of two record vectors, shop entries or owned kinds,
// chosen by m_type. Setting a list stores its records, empties the other vector and runs build,
// which learns the cell size once, creates the table once and then reloads it. The table asks back
// through the data source methods, and tableCellAtIndex fills recycled rows. Presses come from the
// button inside a cell, pass the drag check in pressInteriorCell and go on to the list's delegate.
CCBPartsVothInteriorCellList* CCBPartsVothInteriorCellList::create() {
  auto* made = new CCBPartsVothInteriorCellList();
  if (!made->init()) {
    delete made;
    return nullptr;
  }
  made->autorelease();
  return made;
}

CCBPartsVothInteriorCellList::~CCBPartsVothInteriorCellList() {
  if (!m_table) return;
  // The table holds plain pointers to this list and may outlive it if something else retains it,
  // so both are cleared before the list goes.
  m_table->setDelegate(nullptr);
  m_table->setDataSource(nullptr);
}

int CCBPartsVothInteriorCellList::count() const {
  return static_cast<int>(m_type == CCBPartsVothInteriorCell::kTypeShop ? m_entries.size() : m_kinds.size());
}

void CCBPartsVothInteriorCellList::setShopInteriorList(const std::vector<Data::TVothShopInteriorInfo>& entries,
                                                       int offset) {
  m_type = CCBPartsVothInteriorCell::kTypeShop;
  m_entries = entries;
  // Emptying the other vector also makes the new-flag setter of the other type a no-op, since both
  // its loops run over that vector.
  m_kinds.clear();
  build(offset);
}

void CCBPartsVothInteriorCellList::setHaveInteriorList(const std::vector<Data::TVothInteriorInfo>& kinds, int offset) {
  m_type = CCBPartsVothInteriorCell::kTypeHave;
  m_kinds = kinds;
  m_entries.clear();
  build(offset);
}

void CCBPartsVothInteriorCellList::build(int offset) {
  // The size must be known before the table is created, because the view height and the data
  // source's answers come from it. A failed read leaves the width at 0, so the next list tries
  // again.
  if (m_cellSize.width <= 0) {
    // The cells' size is the layout's; one cell is read to learn it.
    engine::RetainPtr<CCBPartsVothInteriorCell> probe(CCBPartsVothInteriorCell::createFromCCB());
    if (!probe) return engine::errorLine("CCBPartsVothInteriorCellList: the cell layout is missing");
    m_cellSize = probe->getBaseContentSize();
  }
  if (!m_table) {
    m_table.reset(CCTableView::create(this, CCSize(kViewWidth, m_cellSize.height)));
    if (!m_table) return;
    m_table->setDirection(kCCScrollViewDirectionHorizontal);
    m_table->setDelegate(this);
    m_table->setTouchPriority(Util::getTouchPriorityScene());
    addChild(m_table.get());
  }
  // With cells 80 wide, 4 records give 320, which is not above 320, so the table stays fixed; 5
  // give 400 and it scrolls.
  const bool scrolls = count() * m_cellSize.width > kViewWidth;
  m_table->setTouchEnabled(scrolls);
  m_table->reloadData();
  // The container moves left to show later cells: offset 3 with cells 80 wide gives x = -240. A
  // list that fits, or an offset of 0 or less, starts at 0.
  m_table->setContentOffset(CCPoint(scrolls && offset > 0 ? -offset * m_cellSize.width : 0, 0), false);
}

void CCBPartsVothInteriorCellList::setShopInteriorNewFlg(int shopArticleId, bool isNew) {
  // The stored record is changed first so that a row filled later shows the right mark; the second
  // loop then corrects the tiles that exist now. Rows without a live tile give null and are
  // skipped.
  for (Data::TVothShopInteriorInfo& entry : m_entries) {
    if (entry.mShopArticle.shopArticleId == shopArticleId) entry.isNew = isNew;
  }
  for (unsigned int idx = 0; idx < m_entries.size(); ++idx) {
    CCBPartsVothInteriorCell* cell = cellAt(idx);
    if (cell && cell->getShopEntry().mShopArticle.shopArticleId == shopArticleId) cell->setNew(isNew);
  }
}

void CCBPartsVothInteriorCellList::setHaveInteriorNewFlg(int minivothInteriorId, bool isNew) {
  // Works like the shop version, but matches on the interior's id, as owned kinds have no shop
  // article.
  for (Data::TVothInteriorInfo& kind : m_kinds) {
    if (kind.mMinivothInterior.minivothInteriorId == minivothInteriorId) kind.isNew = isNew;
  }
  for (unsigned int idx = 0; idx < m_kinds.size(); ++idx) {
    CCBPartsVothInteriorCell* cell = cellAt(idx);
    if (cell && cell->getInteriorId() == minivothInteriorId) cell->setNew(isNew);
  }
}

CCPoint CCBPartsVothInteriorCellList::getTableViewOffset() const {
  return m_table ? m_table->getContentOffset() : CCPoint(0, 0);
}

CCPoint CCBPartsVothInteriorCellList::getTableViewMinOffset() const {
  return m_table ? m_table->minContainerOffset() : CCPoint(0, 0);
}

CCSize CCBPartsVothInteriorCellList::cellSizeForTable(CCTableView* /*table*/) { return m_cellSize; }

unsigned int CCBPartsVothInteriorCellList::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(count());
}

CCTableViewCell* CCBPartsVothInteriorCellList::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  // Keeps idx inside the vector that is read below.
  if (!cell || static_cast<int>(idx) >= count()) return cell;
  // A recycled row still carries its tile under kCellTag, so the layout is read just for rows that
  // have none yet.
  auto* shown = dynamic_cast<CCBPartsVothInteriorCell*>(cell->getChildByTag(kCellTag));
  if (!shown) {
    shown = CCBPartsVothInteriorCell::createFromCCB();
    if (!shown) return cell;
    shown->setTag(kCellTag);
    shown->setAnchorPoint(CCPoint(0, 0));
    shown->setPosition(CCPoint(0, 0));
    shown->setDelegate(this);
    cell->addChild(shown);
  }
  if (m_type == CCBPartsVothInteriorCell::kTypeShop) {
    shown->setShopInteriorData(m_entries[idx]);
  } else {
    shown->setHaveInteriorData(m_kinds[idx]);
  }
  return cell;
}

CCBPartsVothInteriorCell* CCBPartsVothInteriorCellList::cellAt(unsigned int idx) const {
  CCTableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
  return cell ? dynamic_cast<CCBPartsVothInteriorCell*>(cell->getChildByTag(kCellTag)) : nullptr;
}

void CCBPartsVothInteriorCellList::tableCellHighlight(CCTableView* table, CCTableViewCell* /*cell*/) {
  // Takes the starting offset of a touch, against which the later scroll offsets are reported to
  // m_drag.
  m_drag.begin(table ? table->getContentOffset().x : 0);
}

void CCBPartsVothInteriorCellList::scrollViewDidScroll(CCScrollView* view) {
  CCTableViewDelegate::scrollViewDidScroll(view);
  if (view) m_drag.scrolled(view->getContentOffset().x);
}

void CCBPartsVothInteriorCellList::pressInteriorCell(CCBPartsVothInteriorCell* cell) {
  // A finger that scrolled the table can still end on a cell's button; such a press gives neither
  // sound nor selection.
  if (!cell || m_drag.dragged) return;
  SoundManager::sharedSoundManager()->playSe(kSelectSe, false);
  if (m_delegate) m_delegate->selectInteriorCell(cell, true);
}
