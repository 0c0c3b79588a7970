// @file What a walking mini character tells the room.
#pragma once

class CCBPartsVothMoveDelegate {
 public:
  virtual ~CCBPartsVothMoveDelegate() = default;
  virtual void charaClicked(int slot) = 0;
  // At the end of every action, with the walker's status (CCBPartsVothMove::eMoveVothStatus).
  virtual void vothMoveEndCallback(int slot, int status) = 0;
};
