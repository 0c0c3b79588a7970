// @file What the rival battle result's material view tells the result panel.
#pragma once

class CCBPartsWishPvpResultGetMaterialDelegate {
 public:
  virtual ~CCBPartsWishPvpResultGetMaterialDelegate() = default;
  // "pressedNext:" was touched.
  virtual void pressedNext() = 0;
  // The "out" timeline has ended.
  virtual void endOutAnim() = 0;
};
