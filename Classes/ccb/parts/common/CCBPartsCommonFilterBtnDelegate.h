// @file What a filter button tells the filter row.
#pragma once

class CCBPartsCommonFilterBtn;

class CCBPartsCommonFilterBtnDelegate {
 public:
  virtual ~CCBPartsCommonFilterBtnDelegate() = default;
  virtual void filterButtonPressed(CCBPartsCommonFilterBtn* button) = 0;
};
