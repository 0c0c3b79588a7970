// @file What one cell of the interior lists tells its list.
#pragma once

class CCBPartsVothInteriorCell;

class CCBPartsVothInteriorCellDelegate {
 public:
  virtual ~CCBPartsVothInteriorCellDelegate() = default;
  virtual void pressInteriorCell(CCBPartsVothInteriorCell* cell) = 0;
};
