// @file What a category icon of the interior lists tells its bar.
#pragma once

class CCBPartsVothInteriorCategoryIcon;

class CCBPartsVothInteriorCategoryIconDelegate {
 public:
  virtual ~CCBPartsVothInteriorCategoryIconDelegate() = default;
  virtual void pressInteriorCategoryIcon(CCBPartsVothInteriorCategoryIcon* icon) = 0;
};
