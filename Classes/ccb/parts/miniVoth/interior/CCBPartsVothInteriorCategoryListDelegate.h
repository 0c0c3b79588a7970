// @file What the interior lists' category bar tells its list.
#pragma once

class CCBPartsVothInteriorCategoryListDelegate {
 public:
  virtual ~CCBPartsVothInteriorCategoryListDelegate() = default;
  // Another category was chosen (CCBPartsVothInteriorCategoryList::getSelectedId).
  virtual void changeCategory() = 0;
};
