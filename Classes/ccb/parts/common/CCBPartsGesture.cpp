// @file A layer of a layout that reports swipes and taps on it.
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
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

void CCBPartsGesture::onExit() {
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  XTLayer::onExit();
}

bool CCBPartsGesture::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  const CCPoint point = convertTouchToNodeSpace(touch);
  const CCSize size = getContentSize();
  if (point.x < 0 || point.y < 0 || point.x > size.width || point.y > size.height) return false;
  return XTLayer::ccTouchBegan(touch, event);
}

void CCBPartsGesture::xtSwipeGesture(XTTouchDirection direction, float /*distance*/, float /*speed*/) {
  if (!m_delegate) return;
  if (direction == XTTouchDirectionRight) m_delegate->gestureSwipe(kFirstDirection);
  if (direction == XTTouchDirectionLeft) m_delegate->gestureSwipe(kSecondDirection);
}

void CCBPartsGesture::xtTapGesture(CCPoint /*position*/) {
  if (m_delegate) m_delegate->gestureTap();
}
