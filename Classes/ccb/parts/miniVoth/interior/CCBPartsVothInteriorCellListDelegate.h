// @file What the interior lists' cell grid tells its list.
#pragma once

class CCBPartsVothInteriorCell;

class CCBPartsVothInteriorCellListDelegate {
 public:
  virtual ~CCBPartsVothInteriorCellListDelegate() = default;
  // `checkResource`: whether the interior's resource is to be checked before its detail opens.
  virtual void selectInteriorCell(CCBPartsVothInteriorCell* cell, bool checkResource) = 0;
};
