// @file What the room deck's content tells the deck part around it.
#pragma once

class CCBPartsVothDeckContainerDelegate {
 public:
  virtual ~CCBPartsVothDeckContainerDelegate() = default;
  // The deck being edited is in the hand-over record; the character list should open.
  virtual void editDeckCharacter() {}
  virtual void showRoomView(int /*deckNo*/) {}
  virtual void releasedCharacterInDeckNo(int /*deckNo*/) {}
};
