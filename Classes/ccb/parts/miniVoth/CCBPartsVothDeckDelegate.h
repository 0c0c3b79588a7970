// @file What the room deck tells the room scene.
#pragma once

class CCBPartsVothDeckDelegate {
 public:
  virtual ~CCBPartsVothDeckDelegate() = default;
  virtual void showCharacterList() {}
  virtual void showRoomView(int /*deckNo*/) {}
  virtual void releasedCharacterInDeckNo(int /*deckNo*/) {}
};
