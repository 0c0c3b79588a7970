// @file What the room deck tells the room scene.
#pragma once

class CCBPartsVothDeckDelegate {
 public:
  virtual ~CCBPartsVothDeckDelegate() = default;
  virtual void showCharacterList() = 0;
  virtual void showRoomView(int deckNo) = 0;
  virtual void releasedCharacterInDeckNo(int deckNo) = 0;
};
