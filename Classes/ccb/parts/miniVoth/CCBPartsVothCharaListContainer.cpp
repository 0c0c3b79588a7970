// @file The grid of owned mini characters.
#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaListContainer.h"

#include "Classes/ccb/parts/miniVoth/CCBPartsVothCharaThumb.h"
#include "Classes/ccb/parts/miniVoth/VothCharaParamRules.h"
#include "Classes/ccb/parts/miniVoth/common/MiniVothUtil.h"
#include "Classes/core/ScreenConst.h"

using namespace Zorvik::CCB::Parts;

// Shows the owned characters as rows of thumbnails in a scrolling table and passes a tapped
// thumbnail's character id to the delegate. Entering loads and sorts the characters, then builds
// the table, which calls back here for its row count, sizes and cells. A later change of sort or
// display type updates the stored state first and then reloads the table, because cells are filled
// from that state.
CCBPartsVothCharaListContainer* CCBPartsVothCharaListContainer::create(CCNode* parent, CCBReader* reader) {
  return createPart<CCBPartsVothCharaListContainer>(parent, reader);
}

CCBPartsVothCharaListContainer::~CCBPartsVothCharaListContainer() {
  if (m_table) {
    // The table points back here as both data source and delegate, so both are cleared before this
    // object goes away.
    m_table->setDataSource(nullptr);
    m_table->setDelegate(nullptr);
  }
  m_delegate = nullptr;
}

void CCBPartsVothCharaListContainer::onEnter() {
  CCNode::onEnter();
  // Entering again must not repeat the tall-screen adjustment, which would move the node down
  // another 32 and add another 64 to its height.
  if (m_table) return;
  if (ScreenConst::isTallScreen()) {
    setPositionY(getPositionY() - kTallShift);
    setContentSize(CCSize(getContentSize().width, getContentSize().height + kTallExtra));
  }
  // The characters must be in place before the table first asks for rows.
  sortTableData(m_sortType);
  m_table.reset(CCTableView::create(this, getContentSize()));
  if (!m_table) return;
  m_table->setDelegate(this);
  m_table->setDirection(kCCScrollViewDirectionVertical);
  m_table->setVerticalFillOrder(kCCTableViewFillTopDown);
  m_table->setTouchEnabled(true);
  addChild(m_table.get());
  m_table->reloadData();
}

void CCBPartsVothCharaListContainer::sortTableData(int type) {
  m_sortType = type;
  // Sorting starts from a fresh list, so the result does not build on the previous order and newly
  // owned characters are picked up.
  m_characters = MiniVothUtil::getTVothCharaInfoList();
  ScopedVothSort::sortTVothCharaInfo(m_characters, static_cast<ScopedVothSort::eVothCharaSortType>(type));
}

void CCBPartsVothCharaListContainer::changeCharacterSort(int type) {
  sortTableData(type);
  if (m_table) m_table->reloadData();
}

void CCBPartsVothCharaListContainer::reloadTable() { changeCharacterSort(m_sortType); }

void CCBPartsVothCharaListContainer::displayTypeIncrement() {
  m_displayType = VothCharaParamRules::nextDisplayType(m_displayType);
  reloadKeepingOffset();
}

void CCBPartsVothCharaListContainer::reloadKeepingOffset() {
  if (!m_table) return;
  // Only the figures on the thumbnails change, not the number of rows, so the saved offset still
  // fits after the reload.
  const CCPoint offset = m_table->getContentOffset();
  m_table->reloadData();
  m_table->setContentOffset(offset, false);
}

unsigned int CCBPartsVothCharaListContainer::numberOfCellsInTableView(CCTableView* /*table*/) {
  return static_cast<unsigned int>(VothCharaParamRules::thumbRows(static_cast<int>(m_characters.size())));
}

CCSize CCBPartsVothCharaListContainer::tableCellSizeForIndex(CCTableView* /*table*/, unsigned int /*idx*/) {
  return CCSize(kRowWidth, kRowHeight);
}

CCTableViewCell* CCBPartsVothCharaListContainer::tableCellAtIndex(CCTableView* table, unsigned int idx) {
  CCTableViewCell* cell = table->dequeueCell();
  if (!cell) cell = CCTableViewCell::create();
  if (!cell) return nullptr;
  const int count = static_cast<int>(m_characters.size());
  for (int position = 0; position < VothCharaParamRules::kThumbsPerRow; ++position) {
    // Centres run from x 50.5 at position 0 to 50.5 + 73 * 3 = 269.5 at position 3, within the row
    // width of 320.
    CCBPartsVothCharaThumb* thumb =
        CCBPartsVothCharaThumb::inRow(cell, position, CCPoint(kThumbFirstX + kThumbStepX * position, kThumbY));
    if (!thumb) continue;
    thumb->setDelegate(this);
    const int index = VothCharaParamRules::thumbIndex(static_cast<int>(idx), position, count);
    // Set both ways because a recycled cell may come from a row with a different number of filled
    // places. A negative index marks a place with no character.
    thumb->setVisible(index >= 0);
    if (index < 0) continue;
    thumb->setMinivothCharaInfo(m_characters[index], false);
    thumb->setDisplayType(m_displayType);
  }
  return cell;
}

void CCBPartsVothCharaListContainer::pressedVothCharaThumb(int minivothCharacterId) {
  if (m_delegate) m_delegate->singleTap(minivothCharacterId);
}
