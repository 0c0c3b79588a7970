// @file What the visited room's menu footer tells the room.
#pragma once

class CCBPartsVothOtherRoomFooterDelegate {
 public:
  virtual ~CCBPartsVothOtherRoomFooterDelegate() = default;
  // The pressed button's tag (0 profile, 1 message, 2 back to the own room).
  virtual void pressedOtherRoomMenuButton(int tag) = 0;
  virtual void endVothRoomFooterAnim(const char* timelineName) = 0;
};
