// @file The interior lists' grid: a horizontal table of interior cells, one cell high; a drag selects nothing.
#pragma once

#include <vector>

#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/CCBPartsVothInteriorCellListDelegate.h"
#include "Classes/ccb/parts/miniVoth/interior/VothTouchDragFlag.h"
#include "data/work/MiniVothRecords.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCTableView.h"

// Shows either shop entries or owned interiors as one row of tiles, and is at once the table's
// data source, the table's delegate and the delegate of the tiles. The owner sets a delegate and
// passes in a list with a start index; selections come back through selectInteriorCell. Row taps
// reported by the table are ignored, because the button in each tile reports the press itself.
class CCBPartsVothInteriorCellList : public CCNode,
                                     public CCTableViewDataSource,
                                     public CCTableViewDelegate,
                                     public CCBPartsVothInteriorCellDelegate {
 public:
  // Marks the interior cell inside its table row, so that a recycled row's tile can be found
  // again.
  static constexpr int kCellTag = 1;
  // Visible width, and also the limit above which the list becomes scrollable.
  static constexpr float kViewWidth = 320.0f;
  static constexpr const char* kSelectSe = "se_1000.mp3";

  static CCBPartsVothInteriorCellList* create();
  ~CCBPartsVothInteriorCellList() override;

  void setDelegate(CCBPartsVothInteriorCellListDelegate* delegate) { m_delegate = delegate; }
  // A positive offset index scrolls the list to that cell.
  void setShopInteriorList(const std::vector<Data::TVothShopInteriorInfo>& entries, int offset);
  void setHaveInteriorList(const std::vector<Data::TVothInteriorInfo>& kinds, int offset);
  // Affects the shop list; while owned interiors are shown there are no entries to match.
  void setShopInteriorNewFlg(int shopArticleId, bool isNew);
  void setHaveInteriorNewFlg(int minivothInteriorId, bool isNew);
  CCPoint getTableViewOffset() const;
  CCPoint getTableViewMinOffset() const;
  // 0 until the first list has been built, since the size is read from the layout then.
  float getCellWidth() const { return m_cellSize.width; }

  // CCTableViewDataSource
  CCSize cellSizeForTable(CCTableView* table) override;
  CCTableViewCell* tableCellAtIndex(CCTableView* table, unsigned int idx) override;
  unsigned int numberOfCellsInTableView(CCTableView* table) override;
  // CCTableViewDelegate
  void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) override {}
  void tableCellHighlight(CCTableView* table, CCTableViewCell* cell) override;
  void scrollViewDidScroll(CCScrollView* view) override;
  // CCBPartsVothInteriorCellDelegate
  void pressInteriorCell(CCBPartsVothInteriorCell* cell) override;

  CCTableView* getTableView() const { return m_table.get(); }
  // The live cell of a row, or null.
  CCBPartsVothInteriorCell* cellAt(unsigned int idx) const;

 private:
  int count() const;
  void build(int offset);

  // Holds a CCBPartsVothInteriorCell::eType value; 0 is the shop type.
  int m_type { 0 };
  // Copies of the caller's records. At most one of the two vectors is filled, the one that m_type
  // selects.
  std::vector<Data::TVothShopInteriorInfo> m_entries;
  std::vector<Data::TVothInteriorInfo> m_kinds;
  CCSize m_cellSize;
  VothTouchDragFlag m_drag;
  engine::RetainPtr<CCTableView> m_table;
  // Not owned; may be null, in which case a press still plays its sound but selects nothing.
  CCBPartsVothInteriorCellListDelegate* m_delegate { nullptr };
};
