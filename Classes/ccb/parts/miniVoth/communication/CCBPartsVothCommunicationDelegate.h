// @file What the communication panel tells the room scene.
#pragma once

class CCBPartsVothCommunicationDelegate {
 public:
  virtual ~CCBPartsVothCommunicationDelegate() = default;
  // 0 open the choice list, 2 and 3 and 4 the scene's other panel buttons.
  virtual void pressedCommunicationButton(int /*tag*/) {}
  virtual void pressedItemButton(int /*minivothCharacterId*/) {}
  virtual void callbackCharaCommunicationClear() {}
  virtual void callbackCharaLevelUp() {}
  virtual void pressedBackButton() {}
};
