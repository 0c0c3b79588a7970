// @file The listener of a room-deck slot's parameter cell (the deck container).
#pragma once

class CCBPartsVothCharaParamCellDelegate {
 public:
  virtual ~CCBPartsVothCharaParamCellDelegate() = default;
  virtual void pressedSetLeaderButton(int /*deckNo*/) {}
  // 0 from an empty cell: the first free deck.
  virtual void pressedSetCharacter(int /*deckNo*/) {}
  virtual void pressedReleaseDeck(int /*deckNo*/) {}
  virtual void pressedStopCommu(int /*minivothCharacterId*/) {}
  virtual void pressedShowRoom(int /*deckNo*/) {}
};
