// @file A table view: a scroll view of rows made by a data source, with only the visible rows alive.
#pragma once

#include <set>

#include "engine/ui/CCScrollView.h"
#include "engine/ui/CCTableViewCell.h"

class CCTableView;

enum CCTableViewVerticalFillOrder {
  kCCTableViewFillTopDown,
  kCCTableViewFillBottomUp,
};

class CCTableViewDelegate : public CCScrollViewDelegate {
 public:
  // A touch that began on the cell ended inside the table without the content moving.
  virtual void tableCellTouched(CCTableView* table, CCTableViewCell* cell) = 0;
  virtual void tableCellHighlight(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
  virtual void tableCellUnhighlight(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
  // The cell leaves the view and goes to the reuse queue.
  virtual void tableCellWillRecycle(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
  void scrollViewDidScroll(CCScrollView* /*view*/) override {}
  void scrollViewDidZoom(CCScrollView* /*view*/) override {}
};

class CCTableViewDataSource {
 public:
  virtual ~CCTableViewDataSource() = default;
  // The size of one row; by default every row has cellSizeForTable's size.
  virtual CCSize tableCellSizeForIndex(CCTableView* table, unsigned int idx) {
    (void)idx;
    return cellSizeForTable(table);
  }
  virtual CCSize cellSizeForTable(CCTableView* /*table*/) { return CCSizeZero; }
  // A cell for the row: one from dequeueCell(), or a new autoreleased one.
  virtual CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) = 0;
  virtual unsigned int numberOfCellsInTableView(CCTableView* table) = 0;
};

// Rows follow each other along the direction (vertical by default: row 0 at the top with the
// top-down fill order, at the bottom with bottom-up; horizontal: row 0 at the left). Only the
// rows in view (and the one cut by each edge) have cells; a cell that leaves the view is
// taken out of the container with its children and queued for dequeueCell. Sizes are asked
// of the data source per row.
class CCTableView : public CCScrollView, public CCScrollViewDelegate {
 public:
  CCTableView();
  ~CCTableView() override;

  static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size);
  static CCTableView* create(CCTableViewDataSource* dataSource, CCSize size, CCNode* container);
  bool initWithViewSize(CCSize size, CCNode* container = nullptr) override;

  CCTableViewVerticalFillOrder getVerticalFillOrder() const { return m_eVordering; }
  void setVerticalFillOrder(CCTableViewVerticalFillOrder order);
  CCTableViewDataSource* getDataSource() const { return m_pDataSource; }
  void setDataSource(CCTableViewDataSource* source) { m_pDataSource = source; }
  CCTableViewDelegate* getDelegate() const { return m_pTableViewDelegate; }
  void setDelegate(CCTableViewDelegate* delegate) { m_pTableViewDelegate = delegate; }

  // Asks the data source again for everything. The content offset is kept (within the new
  // bounds); the first load, and a change of direction, show the top (vertical) or the left.
  void reloadData();
  // A queued cell to reuse, or null.
  CCTableViewCell* dequeueCell();
  // The live cell of a row, or null.
  CCTableViewCell* cellAtIndex(unsigned int idx);
  void updateCellAtIndex(unsigned int idx);
  void insertCellAtIndex(unsigned int idx);
  void removeCellAtIndex(unsigned int idx);
  // Live and queued cells, for inspection.
  unsigned int getUsedCellCount() const { return m_pCellsUsed->count(); }
  unsigned int getFreedCellCount() const { return m_pCellsFreed->count(); }

  void scrollViewDidScroll(CCScrollView* view) override;
  void scrollViewDidZoom(CCScrollView* view) override;

  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;
  void ccTouchEnded(CCTouch* touch, CCEvent* event) override;
  void ccTouchCancelled(CCTouch* touch, CCEvent* event) override;

 protected:
  // Where a row starts along the direction, from the first row's edge.
  CCPoint offsetFromIndex(unsigned int idx);
  // The row at a point of the container, or CC_INVALID_INDEX past the last.
  unsigned int indexFromOffset(CCPoint offset);
  void updateCellPositions();
  void updateContentSize();
  void moveCellOutOfSight(CCTableViewCell* cell);
  void setIndexForCell(unsigned int idx, CCTableViewCell* cell);
  void addCellIfNecessary(CCTableViewCell* cell);
  void rebuildIndices();
  unsigned int cellCount();

  CCTableViewVerticalFillOrder m_eVordering { kCCTableViewFillTopDown };
  CCTableViewDataSource* m_pDataSource { nullptr };
  CCTableViewDelegate* m_pTableViewDelegate { nullptr };
  // Used cells sorted by row; queued cells in the order they left.
  CCArray* m_pCellsUsed { nullptr };
  CCArray* m_pCellsFreed { nullptr };
  std::set<unsigned int> m_indices;
  // Row start positions along the direction; one more than there are rows.
  std::vector<float> m_cellPositions;
  CCTableViewCell* m_pTouchedCell { nullptr };
  CCScrollViewDirection m_eOldDirection { kCCScrollViewDirectionNone };
};
