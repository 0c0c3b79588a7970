// @file What the room's letter animations tell their owner when one ends.
#pragma once

class CCBPartsVothRoomMojiDelegate {
 public:
  virtual ~CCBPartsVothRoomMojiDelegate() = default;
  virtual void endMojiAnimation(int type) = 0;
};
