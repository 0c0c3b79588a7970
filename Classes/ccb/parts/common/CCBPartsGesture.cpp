// @file A layer of a layout that reports touches, swipes and taps on it.
#include "Classes/ccb/parts/common/CCBPartsGesture.h"

#include "Classes/ccb/parts/common/CCBPartsGestureDelegate.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

CCBPartsGesture* CCBPartsGesture::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGesture>(parent, reader);
}

bool CCBPartsGesture::init() { return XTLayer::init(); }

void CCBPartsGesture::onEnter() {
  XTLayer::onEnter();
  m_size = getContentSize();
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CCBPartsGesture::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_touching = false;
  XTLayer::onExit();
}

bool CCBPartsGesture::isInside(const CCPoint& point) const {
  return point.x > 0 && point.x < m_size.width && point.y > 0 && point.y < m_size.height;
}

bool CCBPartsGesture::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  const CCPoint point = convertTouchToNodeSpace(touch);
  if (!isInside(point)) return false;
  m_touching = true;
  XTLayer::ccTouchBegan(touch, event);
  if (m_delegate) m_delegate->onScrollViewLock(true, point);
  return true;
}

void CCBPartsGesture::xtTouchesMoved(CCPoint position) {
  if (m_delegate) m_delegate->onGestureTouchMoved(position);
}

// The layer reports a swipe before the end of its touch, so a swipe still finds the finger down.
void CCBPartsGesture::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  if (m_touching && m_delegate) m_delegate->onGestureCallback(direction);
}

void CCBPartsGesture::xtTouchesEnded(CCPoint position) {
  m_touching = false;
  if (m_delegate) m_delegate->onScrollViewLock(false, position);
}

void CCBPartsGesture::xtTapGesture(CCPoint position) {
  if (m_delegate && isInside(position)) m_delegate->onGestureTapCallback();
}
