// @file What the wish event's story page tells its scene.
#pragma once

class CCBPartsWishEventStoryDelegate {
 public:
  virtual ~CCBPartsWishEventStoryDelegate() = default;
  virtual void pressedOpening() {}
  virtual void pressedEnding() {}
};
