// @file Control events, control states and the control-handler selector type.
#pragma once

#include "engine/base/CCObject.h"

// Events as bits of a mask.
enum {
  CCControlEventTouchDown = 1 << 0,
  CCControlEventTouchDragInside = 1 << 1,
  CCControlEventTouchDragOutside = 1 << 2,
  CCControlEventTouchDragEnter = 1 << 3,
  CCControlEventTouchDragExit = 1 << 4,
  CCControlEventTouchUpInside = 1 << 5,
  CCControlEventTouchUpOutside = 1 << 6,
  CCControlEventTouchCancel = 1 << 7,
  CCControlEventValueChanged = 1 << 8,
};
using CCControlEvent = unsigned int;
constexpr int kControlEventTotalNumber = 9;

enum {
  CCControlStateNormal = 1 << 0,
  CCControlStateHighlighted = 1 << 1,
  CCControlStateDisabled = 1 << 2,
  CCControlStateSelected = 1 << 3,
};
using CCControlState = unsigned int;

class CCControl;

// A control's action: called with the sender and the event that fired.
using SEL_CCControlHandler = void (CCObject::*)(CCObject*, CCControlEvent);

template <class T>
SEL_CCControlHandler cccontrol_selector(void (T::*selector)(CCObject*, CCControlEvent)) {
  return static_cast<SEL_CCControlHandler>(selector);
}
