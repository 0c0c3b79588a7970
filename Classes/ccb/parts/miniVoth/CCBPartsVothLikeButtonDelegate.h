// @file What the room's like button tells the room.
#pragma once

class CCBPartsVothLikeButtonDelegate {
 public:
  virtual ~CCBPartsVothLikeButtonDelegate() = default;
  virtual void pressedVothLikeButton() = 0;
};
