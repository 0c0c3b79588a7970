// @file What the detail panel of a chosen interior reports to its list.
#pragma once

class CCBPartsVothInteriorSelectDetailDelegate {
 public:
  virtual ~CCBPartsVothInteriorSelectDetailDelegate() = default;
  // 0 back, 1 try, 2 buy, 3 set.
  virtual void pressSelectDetailButton(int tag) = 0;
};
