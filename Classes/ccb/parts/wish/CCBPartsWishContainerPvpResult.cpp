// @file The rival battle details.
#include "Classes/ccb/parts/wish/CCBPartsWishContainerPvpResult.h"

#include "Classes/ccb/parts/pvp/CCBPartsPvpResultContainer.h"
#include "Classes/ccb/parts/pvp/CCBPartsPvpResultListContainer.h"
#include "Classes/ccb/parts/wish/CCBPartsWishPvpResultText.h"
#include "Classes/ccb/parts/wish/WishPvpDetailRows.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCTableViewCell.h"

namespace {
// Shows a battle record as a vertical table of three rows: a summary text, an empty spacer and the
// battle log. onEnter() loads the record once and creates the table, which then asks this object
// for row counts, heights and cells. The battle log reports tab or page changes through
// reloadNodeList(), which stores them and reloads the table. Parts are rebuilt on each request, so
// m_tab, m_pagingIndex and m_otherTabHeight carry the state from one build to the next.
constexpr int kPartTag = 7001;
}  // namespace

CCBPartsWishContainerPvpResult* CCBPartsWishContainerPvpResult::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsWishContainerPvpResult>(parent, reader);
}

CCBPartsWishContainerPvpResult::~CCBPartsWishContainerPvpResult() {
  // The table holds a plain pointer to its data source. Should something else still retain the
  // table, it must not call back into this destroyed object.
  if (m_table) m_table->setDataSource(nullptr);
}

void CCBPartsWishContainerPvpResult::onLoadCCB(CCNode* /*parent*/, CCBReader* reader) {
  if (!reader || !reader->getCCNodeLoaderLibrary()) return;
  reader->getCCNodeLoaderLibrary()->registerCCNodeLoader(CCBPartsWishPvpResultText::kLayout,
                                                         CCBPartsWishPvpResultTextBuilderLoader::loader());
}

void CCBPartsWishContainerPvpResult::onEnter() {
  CCNode::onEnter();
  // onEnter() runs again whenever the node is put back on a running scene; the flag prevents a
  // second table and a second read of the record.
  if (m_entered) return;
  m_entered = true;
  Data::GameDataManager::sharedManager()->getPvpGameData(&m_record);
  // Worked out before the table exists, because tableCellSizeForIndex() needs it as soon as the
  // table asks for row heights.
  m_skillNodeHeight = Zorvik::CCBPartsPvpResultContainer::calcSkillNodeHeight(m_record.battleData);
  // The table takes this node's content size as its view size, so that size must be set before the
  // node enters.
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setPosition(CCPointZero);
  m_table->setTouchPriority(kTablePriority);
  addChild(m_table.get());
  m_table->reloadData();
}

unsigned int CCBPartsWishContainerPvpResult::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(m_rows);
}

CCSize CCBPartsWishContainerPvpResult::tableCellSizeForIndex(CCTableView* table, unsigned int idx) {
  // Passed on to rowHeight() as the height to fall back on.
  const float fallback = cellSizeForTable(table).height;
  return CCSize(WishPvpDetailRows::kRowWidth,
                WishPvpDetailRows::rowHeight(static_cast<int>(idx), m_tab, m_skillNodeHeight, m_otherTabHeight,
                                             fallback));
}

CCTableViewCell* CCBPartsWishContainerPvpResult::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  // A reused cell may still hold the part of another row, which would otherwise show beneath the
  // new one.
  cell->removeAllChildren();
  // A row without a part still returns its cell: the spacer is simply an empty cell with a height.
  if (CCNode* part = createRowPart(idx)) {
    part->setTag(kPartTag);
    cell->addChild(part);
  }
  return cell;
}

CCNode* CCBPartsWishContainerPvpResult::createRowPart(unsigned int idx) {
  if (idx == 0) {
    // The cast fails for a null or unexpected node, and the row then stays empty.
    auto* text = dynamic_cast<CCBPartsWishPvpResultText*>(
        Util::loadCustomParts(CCBPartsWishPvpResultText::kLayout, CCBPartsWishPvpResultTextBuilderLoader::loader()));
    if (!text) return nullptr;
    text->setIsNpc(m_record.targetUser.npc);
    // The battle's record carries the totals the summary shows.
    text->setPvpUser(m_record.battleData.pvpUser);
    return text;
  }
  // With m_rows at 3, row 1 stops here as the spacer and row 2 goes on to build the log.
  if (static_cast<int>(idx) != m_rows - 1) return nullptr;
  auto* list = dynamic_cast<CCBPartsPvpResultListContainer*>(Util::loadCustomParts(
      CCBPartsPvpResultListContainer::kLayout, kListLayout, CCBPartsPvpResultListContainerBuilderLoader::loader()));
  if (!list) return nullptr;
  list->setApiResponse(m_record.battleData);
  // The list is new on each build, so it is given the stored page and tab; without this, a reload
  // would throw away the user's choice.
  list->setCurrentPagingIndex(m_pagingIndex);
  list->setCurrentTabButton(m_tab);
  list->setDelegate(this);
  list->setWishEventFlg();
  return list;
}

CCNode* CCBPartsWishContainerPvpResult::getRowPart(unsigned int idx) const {
  CCTableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
  return cell ? cell->getChildByTag(kPartTag) : nullptr;
}

void CCBPartsWishContainerPvpResult::reloadNodeList(int tab, int page, float height) {
  // Stored ahead of the table check, since reloadData() below reads the tab and height for the row
  // sizes and the page for the rebuilt list.
  m_tab = tab;
  m_pagingIndex = page;
  m_otherTabHeight = height;
  if (!m_table) return;
  // Height and offset must be read before reloadData(), which recalculates the content size for
  // the new row height. keptOffsetY() needs the old and the new height to work out the matching
  // offset; the horizontal offset is kept unchanged.
  const float before = m_table->getContentSize().height;
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  const float after = m_table->getContentSize().height;
  m_table->setContentOffset(CCPoint(offset.x, WishPvpDetailRows::keptOffsetY(offset.y, before, after)));
}
