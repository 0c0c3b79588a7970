// @file What the wish quest footer tells the quest scene.
#pragma once

class CCBPartsWishQuestFooterDelegate {
 public:
  virtual ~CCBPartsWishQuestFooterDelegate() = default;
  // The button to the owned materials was pressed.
  virtual void pressedHaveMaterialButton() {}
};
