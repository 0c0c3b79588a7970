// @file The shop screens' common body: the layout and its list of rows.
#include "Classes/ccb/scene/shop/CCBSceneShopBase.h"

#include "Classes/ccb/parts/list/CCBPartsListTemplateTableView.h"
#include "Classes/ccb/parts/shop/CCBPartsShopListCell.h"
#include "Classes/core/Util.h"
#include "engine/base/LogGuard.h"

using Zorvik::CCB::Parts::bindMember;
using Zorvik::CCB::Parts::isMemberName;

namespace {

// Runs a vertical table inside the layout's list node, while the derived scene supplies the row
// count, the row contents and the tap action. Entering the scene calls reloadRows, which makes the
// table on first use and then reloads it; the table in turn calls back for the count, size and
// cells. A derived onEnter must therefore have its rows ready before it calls this one.
const char* const kSource = "Classes/ccb/scene/shop/CCBSceneShopBase";
const char* const kRowLayout = "CCBPartsShopListCell";

CCBPartsShopListCell* loadRow() {
  return dynamic_cast<CCBPartsShopListCell*>(
      Util::loadCustomParts(kRowLayout, CCBPartsShopListCellBuilderLoader::loader()));
}

}  // namespace

CCBSceneShopBase::~CCBSceneShopBase() {
  // The table holds plain pointers to this object as data source and delegate, and the node tree
  // may keep it alive a little longer, so both are cleared first.
  if (!m_table) return;
  m_table->setDataSource(nullptr);
  m_table->setDelegate(nullptr);
}

bool CCBSceneShopBase::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target == this && isMemberName(name, "ccbListNode_")) return bindMember(m_listNode, node, kSource);
  return CCBSceneLayoutOnly::onAssignCCBMemberVariable(target, name, node);
}

void CCBSceneShopBase::onEnter() {
  CCBSceneLayoutOnly::onEnter();
  reloadRows();
}

void CCBSceneShopBase::reloadRows() {
  if (!m_listNode) {
    engine::errorLine("shop: the layout has no list node; no rows are shown");
    return;
  }
  if (!m_table) {
    const CCSize area = m_listNode->getContentSize();
    // This row is loaded only to measure its height; if the row layout can't be loaded, the height
    // is 0.
    CCBPartsShopListCell* sample = loadRow();
    m_rowSize = CCSize(area.width, sample ? sample->getContentSize().height : 0);
    CCBPartsListTemplateTableView* table = CCBPartsListTemplateTableView::create(this, area);
    if (!table) return;
    table->setDirection(kCCScrollViewDirectionVertical);
    table->setDelegate(this);
    table->setTouchEnabled(true);
    m_listNode->addChild(table);
    m_table.reset(table);
  }
  m_table->reloadData();
}

CCBPartsShopListCell* CCBSceneShopBase::rowAt(unsigned int idx) const {
  CCTableViewCell* cell = m_table ? m_table->cellAtIndex(idx) : nullptr;
  return cell ? dynamic_cast<CCBPartsShopListCell*>(cell->getChildByTag(kRowTag)) : nullptr;
}

unsigned int CCBSceneShopBase::numberOfCellsInTableView(CCTableView* /*table*/) { return rowCount(); }

CCSize CCBSceneShopBase::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) { return m_rowSize; }

CCTableViewCell* CCBSceneShopBase::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table ? table->dequeueCell() : nullptr;
  if (!cell) cell = CCTableViewCell::create();
  // A reused cell still carries its row part under kRowTag, so the layout is loaded once per cell
  // and then only refilled.
  auto* row = dynamic_cast<CCBPartsShopListCell*>(cell->getChildByTag(kRowTag));
  if (!row) {
    row = loadRow();
    if (!row) return cell;
    cell->addChild(row, 0, kRowTag);
  }
  fillRow(row, idx);
  return cell;
}

void CCBSceneShopBase::tableCellTouched(CCTableView* /*table*/, CCTableViewCell* cell) {
  // The index is checked against the present count, so rowTouched gets only indexes below
  // rowCount().
  if (cell && cell->getIdx() < rowCount()) rowTouched(cell->getIdx());
}
