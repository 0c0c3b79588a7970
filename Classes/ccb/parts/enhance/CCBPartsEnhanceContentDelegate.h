// @file What the material strip tells its screen.
#pragma once

class CCBPartsThumb;

class CCBPartsEnhanceContentDelegate {
 public:
  virtual ~CCBPartsEnhanceContentDelegate() = default;
  virtual void pressedEnhanceContentButton() = 0;
  virtual void pressedEnhanceContentCenterButton() = 0;
  // A slot's tile was tapped once; its tag is the slot or the item's index.
  virtual void singleTapEnhanceContentThumb(CCBPartsThumb* thumb) = 0;
};
