// @file What the gesture part reports to its owner.
#pragma once

#include "Classes/customView/XTLayer.h"
#include "engine/base/CCGeometry.h"

// Points are in the gesture layer's node space. Every slot does nothing unless overridden.
class CCBPartsGestureDelegate {
 public:
  virtual ~CCBPartsGestureDelegate() = default;
  // A touch began inside the layer (true), or that touch ended (false).
  virtual void onScrollViewLock(bool /*lock*/, CCPoint /*point*/) {}
  // A swipe while the finger is still on the layer.
  virtual void onGestureCallback(XTLayer::XTTouchDirection /*direction*/) {}
  // A tap inside the layer.
  virtual void onGestureTapCallback() {}
  // The finger moved.
  virtual void onGestureTouchMoved(CCPoint /*point*/) {}
};
