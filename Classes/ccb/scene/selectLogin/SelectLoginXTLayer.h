// @file A gesture layer that passes each swipe to a listener.
#pragma once

#include "Classes/customView/XTLayer.h"

// Accepts every touch in targeted mode and does nothing with it but the gesture reading; each
// swipe goes to the listener (not owned, none at start).
class SelectLoginXTLayer : public XTLayer {
 public:
  class Listener {
   public:
    virtual ~Listener() = default;
    virtual void swiped(XTTouchDirection direction, float distance, float speed) = 0;
  };

  static SelectLoginXTLayer* create();

  void setListener(Listener* listener) { m_listener = listener; }
  void xtSwipeGesture(XTTouchDirection direction, float distance, float speed) override;

 private:
  Listener* m_listener { nullptr };
};
