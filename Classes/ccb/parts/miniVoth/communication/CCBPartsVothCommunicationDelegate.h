// @file What the communication panel tells the room scene.
#pragma once

class CCBPartsVothCommunicationDelegate {
 public:
  virtual ~CCBPartsVothCommunicationDelegate() = default;
  // 0 open the choice list, 2 and 3 and 4 the scene's other panel buttons.
  virtual void pressedCommunicationButton(int tag) = 0;
  virtual void pressedItemButton(int minivothCharacterId) = 0;
  virtual void callbackCharaCommunicationClear() = 0;
  virtual void callbackCharaLevelUp() = 0;
  virtual void pressedBackButton() = 0;
};
