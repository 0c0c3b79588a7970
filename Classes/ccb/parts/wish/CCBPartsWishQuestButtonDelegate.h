// @file What the stage's tap button tells the stage.
#pragma once

class CCBPartsWishQuestButton;

class CCBPartsWishQuestButtonDelegate {
 public:
  virtual ~CCBPartsWishQuestButtonDelegate() = default;
  virtual void pressedDoorButton(CCBPartsWishQuestButton* button) = 0;
};
