// @file What the item corner reports to the room scene.
#pragma once

class CCBPartsVothItemMenuDelegate {
 public:
  virtual ~CCBPartsVothItemMenuDelegate() = default;
  // The background was tapped in the choice.
  virtual void pressedItemMenuBackButton() {}
  virtual void updateMiniCoin() {}
};
