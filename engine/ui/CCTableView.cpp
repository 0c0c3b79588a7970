// @file A table view.
#include "engine/ui/CCTableView.h"

#include <algorithm>

#include "engine/input/CCTouch.h"
#include "engine/layout/RetainPtr.h"

CCTableView::CCTableView() = default;

CCTableView::~CCTableView() {
  CC_SAFE_RELEASE(m_pCellsUsed);
  CC_SAFE_RELEASE(m_pCellsFreed);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size) {
  return create(dataSource, size, nullptr);
}

CCTableView* CCTableView::create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container) {
  auto* table = new CCTableView();
  if (!table->initWithViewSize(size, container)) {
    delete table;
    return nullptr;
  }
  table->autorelease();
  table->setDataSource(dataSource);
  table->updateCellPositions();
  table->updateContentSize();
  return table;
}

bool CCTableView::initWithViewSize(CCSize size, CCNode* container) {
  if (!m_pCellsUsed) m_pCellsUsed = new CCArray();
  if (!m_pCellsFreed) m_pCellsFreed = new CCArray();
  if (!CCScrollView::initWithViewSize(size, container)) return false;
  CCScrollView::setDelegate(this);
  setDirection(kCCScrollViewDirectionVertical);
  return true;
}

unsigned int CCTableView::cellCount() { return m_pDataSource ? m_pDataSource->numberOfCellsInTableView(this) : 0; }

void CCTableView::setVerticalFillOrder(CCTableViewVerticalFillOrder order) {
  if (m_eVordering == order) return;
  m_eVordering = order;
  if (m_pCellsUsed->count() > 0) reloadData();
}

// ---- geometry ----

void CCTableView::updateCellPositions() {
  unsigned int count = cellCount();
  m_cellPositions.assign(count + 1, 0.0f);
  float position = 0;
  bool horizontal = getDirection() == kCCScrollViewDirectionHorizontal;
  for (unsigned int i = 0; i < count; ++i) {
    m_cellPositions[i] = position;
    CCSize size = m_pDataSource->tableCellSizeForIndex(this, i);
    position += horizontal ? size.width : size.height;
  }
  m_cellPositions[count] = position;
}

void CCTableView::updateContentSize() {
  unsigned int count = cellCount();
  CCSize size = getViewSize();
  if (count > 0 && m_cellPositions.size() == count + 1) {
    float length = m_cellPositions[count];
    size = getDirection() == kCCScrollViewDirectionHorizontal ? CCSize(length, size.height) : CCSize(size.width, length);
  } else {
    size = CCSizeZero;
  }
  setContentSize(size);
  if (m_eOldDirection != getDirection()) {
    // The start of the rows: the left, or the top.
    setContentOffset(getDirection() == kCCScrollViewDirectionHorizontal ? CCPointZero
                                                                        : CCPoint(0, minContainerOffset().y));
    m_eOldDirection = getDirection();
  } else {
    relocateContainer(false);
  }
}

CCPoint CCTableView::offsetFromIndex(unsigned int idx) {
  float position = idx < m_cellPositions.size() ? m_cellPositions[idx] : 0;
  if (getDirection() == kCCScrollViewDirectionHorizontal) return CCPoint(position, 0);
  if (m_eVordering == kCCTableViewFillBottomUp) return CCPoint(0, position);
  CCSize size = m_pDataSource->tableCellSizeForIndex(this, idx);
  return CCPoint(0, getContainer()->getContentSize().height - position - size.height);
}

unsigned int CCTableView::indexFromOffset(CCPoint offset) {
  unsigned int count = cellCount();
  if (count == 0 || m_cellPositions.size() != count + 1) return CC_INVALID_INDEX;
  bool horizontal = getDirection() == kCCScrollViewDirectionHorizontal;
  if (!horizontal && m_eVordering == kCCTableViewFillTopDown) offset.y = getContainer()->getContentSize().height - offset.y;
  float search = horizontal ? offset.x : offset.y;
  int low = 0;
  int high = static_cast<int>(count) - 1;
  while (high >= low) {
    int index = low + (high - low) / 2;
    float start = m_cellPositions[static_cast<size_t>(index)];
    float end = m_cellPositions[static_cast<size_t>(index) + 1];
    if (search >= start && search <= end) return static_cast<unsigned int>(index);
    if (search < start) {
      high = index - 1;
    } else {
      low = index + 1;
    }
  }
  return low <= 0 ? 0 : CC_INVALID_INDEX;
}

// ---- cells ----

CCTableViewCell* CCTableView::dequeueCell() {
  if (m_pCellsFreed->count() == 0) return nullptr;
  auto* cell = static_cast<CCTableViewCell*>(m_pCellsFreed->objectAtIndex(0));
  cell->retain();
  m_pCellsFreed->removeObjectAtIndex(0);
  cell->autorelease();
  return cell;
}

CCTableViewCell* CCTableView::cellAtIndex(unsigned int idx) {
  if (m_indices.find(idx) == m_indices.end()) return nullptr;
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    if (cell->getIdx() == idx) return cell;
  }
  return nullptr;
}

void CCTableView::moveCellOutOfSight(CCTableViewCell* cell) {
  engine::RetainPtr<CCTableViewCell> keep(cell);
  if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellWillRecycle(this, cell);
  if (m_pTouchedCell == cell) m_pTouchedCell = nullptr;
  m_pCellsFreed->addObject(cell);
  m_pCellsUsed->removeObject(cell);
  m_indices.erase(cell->getIdx());
  cell->reset();
  if (cell->getParent() == getContainer()) getContainer()->removeChild(cell, true);
}

void CCTableView::setIndexForCell(unsigned int idx, CCTableViewCell* cell) {
  cell->setAnchorPoint(CCPointZero);
  cell->setPosition(offsetFromIndex(idx));
  cell->setIdx(idx);
}

void CCTableView::addCellIfNecessary(CCTableViewCell* cell) {
  if (cell->getParent() != getContainer()) getContainer()->addChild(cell);
  // Kept sorted by row.
  unsigned int position = 0;
  while (position < m_pCellsUsed->count() &&
         static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(position))->getIdx() < cell->getIdx()) {
    ++position;
  }
  if (!m_pCellsUsed->containsObject(cell)) m_pCellsUsed->insertObject(cell, position);
  m_indices.insert(cell->getIdx());
}

void CCTableView::rebuildIndices() {
  m_indices.clear();
  for (CCObject* object : *m_pCellsUsed) m_indices.insert(static_cast<CCTableViewCell*>(object)->getIdx());
}

void CCTableView::updateCellAtIndex(unsigned int idx) {
  unsigned int count = cellCount();
  if (idx == CC_INVALID_INDEX || count == 0 || idx >= count) return;
  if (CCTableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
  CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
  if (!cell) return;
  setIndexForCell(idx, cell);
  addCellIfNecessary(cell);
}

void CCTableView::insertCellAtIndex(unsigned int idx) {
  unsigned int count = cellCount();
  if (idx == CC_INVALID_INDEX || count == 0 || idx >= count) return;
  updateCellPositions();
  updateContentSize();
  // The rows from idx on move down one.
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    cell->setIdx(cell->getIdx() >= idx ? cell->getIdx() + 1 : cell->getIdx());
  }
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    setIndexForCell(cell->getIdx(), cell);
  }
  rebuildIndices();
  CCTableViewCell* cell = m_pDataSource->tableCellAtIndex(this, idx);
  if (!cell) return;
  setIndexForCell(idx, cell);
  addCellIfNecessary(cell);
}

void CCTableView::removeCellAtIndex(unsigned int idx) {
  if (idx == CC_INVALID_INDEX) return;
  if (CCTableViewCell* cell = cellAtIndex(idx)) moveCellOutOfSight(cell);
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    if (cell->getIdx() > idx) cell->setIdx(cell->getIdx() - 1);
  }
  rebuildIndices();
  updateCellPositions();
  updateContentSize();
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    setIndexForCell(cell->getIdx(), cell);
  }
  scrollViewDidScroll(this);
}

void CCTableView::reloadData() {
  while (m_pCellsUsed->count() > 0) {
    moveCellOutOfSight(static_cast<CCTableViewCell*>(m_pCellsUsed->objectAtIndex(0)));
  }
  m_indices.clear();
  updateCellPositions();
  updateContentSize();
  if (cellCount() > 0) scrollViewDidScroll(this);
}

// ---- scrolling ----

void CCTableView::scrollViewDidScroll(CCScrollView* /*view*/) {
  unsigned int count = cellCount();
  if (count == 0 || m_cellPositions.size() != count + 1) return;
  if (m_pTableViewDelegate) m_pTableViewDelegate->scrollViewDidScroll(this);

  CCPoint offset = getContentOffset() * -1;
  float viewHeight = getViewSize().height / getContainer()->getScaleY();
  float viewWidth = getViewSize().width / getContainer()->getScaleX();
  bool topDown = m_eVordering == kCCTableViewFillTopDown;
  if (topDown) offset.y += viewHeight;
  unsigned int start = indexFromOffset(offset);
  if (start == CC_INVALID_INDEX) start = count - 1;
  offset.y += topDown ? -viewHeight : viewHeight;
  offset.x += viewWidth;
  unsigned int end = indexFromOffset(offset);
  if (end == CC_INVALID_INDEX) end = count - 1;

  // Cells that left the view go to the queue, then the rows that came into it get cells.
  std::vector<CCTableViewCell*> leaving;
  for (CCObject* object : *m_pCellsUsed) {
    auto* cell = static_cast<CCTableViewCell*>(object);
    if (cell->getIdx() < start || cell->getIdx() > end) leaving.push_back(cell);
  }
  for (CCTableViewCell* cell : leaving) moveCellOutOfSight(cell);
  for (unsigned int i = start; i <= end && i < count; ++i) {
    if (m_indices.find(i) == m_indices.end()) updateCellAtIndex(i);
  }
}

void CCTableView::scrollViewDidZoom(CCScrollView* /*view*/) {}

// ---- touches ----

bool CCTableView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  if (!isVisible()) return false;
  bool claimed = CCScrollView::ccTouchBegan(touch, event);
  if (m_pTouches->count() == 1) {
    unsigned int index = indexFromOffset(getContainer()->convertTouchToNodeSpace(touch));
    m_pTouchedCell = index == CC_INVALID_INDEX ? nullptr : cellAtIndex(index);
    if (m_pTouchedCell && m_pTableViewDelegate) m_pTableViewDelegate->tableCellHighlight(this, m_pTouchedCell);
  } else if (m_pTouchedCell) {
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    m_pTouchedCell = nullptr;
  }
  return claimed;
}

void CCTableView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
  CCScrollView::ccTouchMoved(touch, event);
  if (m_pTouchedCell && isTouchMoved()) {
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    m_pTouchedCell = nullptr;
  }
}

void CCTableView::ccTouchEnded(CCTouch* touch, CCEvent* event) {
  if (!isVisible()) return;
  if (m_pTouchedCell) {
    CCTableViewCell* cell = m_pTouchedCell;
    m_pTouchedCell = nullptr;
    CCRect bounds = boundingBox();
    if (getParent()) bounds.origin = getParent()->convertToWorldSpace(bounds.origin);
    if (bounds.containsPoint(touch->getLocation()) && m_pTableViewDelegate) {
      m_pTableViewDelegate->tableCellUnhighlight(this, cell);
      m_pTableViewDelegate->tableCellTouched(this, cell);
    }
  }
  CCScrollView::ccTouchEnded(touch, event);
}

void CCTableView::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
  CCScrollView::ccTouchCancelled(touch, event);
  if (m_pTouchedCell) {
    if (m_pTableViewDelegate) m_pTableViewDelegate->tableCellUnhighlight(this, m_pTouchedCell);
    m_pTouchedCell = nullptr;
  }
}
