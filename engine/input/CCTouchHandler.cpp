// @file A touch dispatcher registration: holding the delegate and its claimed touches.
#include "engine/input/CCTouchHandler.h"

#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDelegate.h"

// Ties a delegate to its priority and claims, retaining its object from construction to
// destruction. The dispatcher adds a claim on began and drops it on ended or cancelled. The
// swallow flag is kept only for targeted handlers.
CCTouchHandler::CCTouchHandler(CCTouchDelegate* delegate, int priority, bool targeted,
                               bool swallowsTouches)
    : m_delegate(delegate),
      m_object(dynamic_cast<CCObject*>(delegate)),
      m_priority(priority),
      m_targeted(targeted),
      m_swallowsTouches(targeted && swallowsTouches) {
  if (m_object) m_object->retain();
}

CCTouchHandler::~CCTouchHandler() {
  m_claimedTouches.removeAllObjects();
  // Comes last, because it may destroy the delegate.
  if (m_object) m_object->release();
}

bool CCTouchHandler::hasClaimed(const CCTouch* touch) const {
  return m_claimedTouches.containsObject(touch);
}

void CCTouchHandler::claim(CCTouch* touch) {
  m_claimedTouches.addObject(touch);
}

void CCTouchHandler::unclaim(CCTouch* touch) {
  m_claimedTouches.removeObject(touch);
}
