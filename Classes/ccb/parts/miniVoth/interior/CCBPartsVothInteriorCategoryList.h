// @file The interior lists' category bar: a horizontal table of category icons, scrolling when wider than the bar; a drag chooses nothing.
#pragma once

#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryIconDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCategoryListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/VothTouchDragFlag.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

// Acts as data source and delegate of its own table and as delegate of the icons inside it, so
// table callbacks and icon presses meet in one object and share the ids, the selection and the
// drag flag. The owner sets a delegate and calls setCategoryList, which creates the table on first
// use and can be called again with other ids. Setting the list does not call the delegate; a press
// does.
class CCBPartsVothInteriorCategoryList : public CCNode,
                                         public CCTableViewDataSource,
                                         public CCTableViewDelegate,
                                         public CCBPartsVothInteriorCategoryIconDelegate {
 public:
  // Marks the icon among a cell's children so it can be found again when the cell is reused.
  static constexpr int kIconTag = 1;
  // Left inset of the icon in its cell.
  static constexpr float kIconX = 3.0f;

  static CCBPartsVothInteriorCategoryList* create();
  ~CCBPartsVothInteriorCategoryList() override;

  // Not owned; it must outlive the bar or be cleared with null.
  void setDelegate(CCBPartsVothInteriorCategoryListDelegate* delegate) { m_delegate = delegate; }
  void setCategoryList(const std::vector<int>& ids, int selectedId);

  // CCTableViewDataSource
  CCSize cellSizeForTable(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // CCTableViewDelegate
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  // Starts the drag check; a choice is made by the icon's button, which is why tableCellTouched
  // stays empty.
  void tableCellHighlight(CCTableView* table, CCTableViewCell* cell) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  // CCBPartsVothInteriorCategoryIconDelegate
  void pressInteriorCategoryIcon(CCBPartsVothInteriorCategoryIcon* icon) override;

  const std::vector<int>& getCategoryIds() const { return m_ids; }
  int getSelectedId() const { return m_selectedId; }
  int getSelectedIndex() const { return m_selectedIndex; }
  // Null until setCategoryList has made the table.
  CCTableView* getTableView() const { return m_table.get(); }

 private:
  std::vector<int> m_ids;
  // Position in m_ids, updated together with m_selectedId. With an empty list the id is 0 and the
  // index points at no entry.
  int m_selectedIndex { 0 };
  int m_selectedId { 0 };
  VothTouchDragFlag m_drag;
  engine::RetainPtr<CCTableView> m_table;
  CCBPartsVothInteriorCategoryListDelegate* m_delegate { nullptr };
};
