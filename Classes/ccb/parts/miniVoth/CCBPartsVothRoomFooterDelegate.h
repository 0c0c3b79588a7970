// @file What the own room's menu footer tells the room.
#pragma once

class CCBPartsVothRoomFooterDelegate {
 public:
  virtual ~CCBPartsVothRoomFooterDelegate() = default;
  // The pressed button's tag (0 deck, 1 character shop, 2 items, 3 interiors, 4 back to the room).
  virtual void pressedRoomMenuButton(int tag) = 0;
  virtual void endVothRoomFooterAnim(const char* timelineName) = 0;
};
