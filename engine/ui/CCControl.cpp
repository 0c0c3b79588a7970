// @file The base of controls.
#include "engine/ui/CCControl.h"

#include <algorithm>

#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"

// Keeps a control's state flags and its table of actions, and turns control events into calls on
// registered targets. A state setter stores its flag and then calls needsLayout(), the hook
// through which subclasses redraw themselves for getState(). Registration splits an event mask
// into entries of one bit each, and both removal and sending rely on that. init() must succeed
// before use, since it sets up the touch mode and priority under which the control later registers
// with the dispatcher.
CCControl* CCControl::create() {
  auto* control = new CCControl();
  if (!control->init()) {
    delete control;
    return nullptr;
  }
  control->autorelease();
  return control;
}

bool CCControl::init() {
  if (!CCLayer::init()) return false;
  setTouchMode(kCCTouchesOneByOne);
  setTouchPriority(kDefaultTouchPriority);
  setTouchEnabled(true);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

CCControlState CCControl::getState() const {
  if (!m_bEnabled) return CCControlStateDisabled;
  if (m_bHighlighted) return CCControlStateHighlighted;
  if (m_bSelected) return CCControlStateSelected;
  return CCControlStateNormal;
}

void CCControl::setEnabled(bool enabled) {
  m_bEnabled = enabled;
  needsLayout();
}

void CCControl::setSelected(bool selected) {
  m_bSelected = selected;
  needsLayout();
}

void CCControl::setHighlighted(bool highlighted) {
  m_bHighlighted = highlighted;
  needsLayout();
}

bool CCControl::hasVisibleParents() const {
  for (const CCNode* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

void CCControl::addTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                    CCControlEvent controlEvents) {
  // One entry per set bit, so a mask of two events stores two entries. Duplicates are not
  // filtered: registering the same pair twice makes it run twice.
  for (int i = 0; i < kControlEventTotalNumber; ++i) {
    CCControlEvent event = 1u << i;
    if (controlEvents & event) m_invocations.push_back(Invocation { target, action, event });
  }
}

void CCControl::removeTargetWithActionForControlEvents(CCObject* target, SEL_CCControlHandler action,
                                                       CCControlEvent controlEvents) {
  // Because an entry holds a single event, removing a pair for some events leaves its entries for
  // the others in place.
  auto matches = [&](const Invocation& invocation) {
    if (!(invocation.event & controlEvents)) return false;
    if (target && invocation.target != target) return false;
    return !action || invocation.action == action;
  };
  m_invocations.erase(std::remove_if(m_invocations.begin(), m_invocations.end(), matches), m_invocations.end());
}

void CCControl::sendActionsForControlEvents(CCControlEvent controlEvents) {
  // A handler may remove the control or change its actions; work on a copy, keep it alive.
  engine::RetainPtr<CCControl> keep(this);
  std::vector<Invocation> invocations = m_invocations;
  for (int i = 0; i < kControlEventTotalNumber; ++i) {
    CCControlEvent event = 1u << i;
    if (!(controlEvents & event)) continue;
    for (const auto& invocation : invocations) {
      if (invocation.event == event && invocation.target && invocation.action) {
        (invocation.target->*invocation.action)(this, event);
      }
    }
  }
}

unsigned int CCControl::actionCountForControlEvent(CCControlEvent controlEvent) const {
  unsigned int count = 0;
  for (const auto& invocation : m_invocations) count += invocation.event == controlEvent ? 1 : 0;
  return count;
}

CCPoint CCControl::getTouchLocation(CCTouch* touch) {
  CCPoint location = touch->getLocation();
  // Converted to the parent's space because boundingBox(), which isTouchInside() compares with, is
  // expressed there. Without a parent the location is used as it is.
  return getParent() ? getParent()->convertToNodeSpace(location) : location;
}

bool CCControl::isTouchInside(CCTouch* touch) {
  return boundingBox().containsPoint(getTouchLocation(touch));
}

void CCControl::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}
