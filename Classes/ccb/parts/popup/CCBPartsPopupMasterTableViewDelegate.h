// @file What a popup's list tells its owner: a row's button, a touched row, the load-more row.
#pragma once

class CCTableView;
class CCTableViewCell;

class CCBPartsPopupMasterTableViewDelegate {
 public:
  virtual ~CCBPartsPopupMasterTableViewDelegate() = default;

  // A button inside a row was pressed; `index` is the row's own button index.
  virtual void pressedCellButtonIdx(int /*index*/) {}
  // An entry row was touched (the tap sound has played).
  virtual void tableCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
  // The extra row after the entries was touched: the owner fetches the next page.
  virtual void moreLoadCellTouched(CCTableView* /*table*/, CCTableViewCell* /*cell*/) {}
};
