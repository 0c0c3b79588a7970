// @file What a filter row tells its owner once a filter's picker closes on a choice.
#pragma once

class CCBPartsCommonFilterDelegate {
 public:
  virtual ~CCBPartsCommonFilterDelegate() = default;
  virtual void filterClosedCallback(int filter, int row) = 0;
};
