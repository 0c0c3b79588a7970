// @file What the gesture part reports to its owner.
#pragma once

class CCBPartsGestureDelegate {
 public:
  virtual ~CCBPartsGestureDelegate() = default;
  // A swipe of the part's first (1) or second (2) direction.
  virtual void gestureSwipe(int direction) = 0;
  virtual void gestureTap() {}
};
