// @file A sprite that acts as a button: it grows while pressed and reports a release inside it.
#include "Classes/ccb/parts/button/CCBPartsSpriteButton.h"

#include "Classes/ccb/parts/button/CCBPartsSpriteButtonDelegate.h"
#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/RetainPtr.h"
#include "engine/scene/CCDirector.h"

// Turns a sprite into a button by keeping it registered with the touch dispatcher while it runs in
// a scene. Both factories switch touch on, but registration waits for onEnter, since a new sprite
// is not running yet. A press starts in ccTouchBegan and finishes through endPress, whichever way
// it stops. m_touchEnabled holds what the owner wants, m_registered what the dispatcher has been
// told.
CCBPartsSpriteButton* CCBPartsSpriteButton::create(const char* fileName) {
  // The picture comes from the texture cache until the resource manager serves downloaded files.
  CCBPartsSpriteButton* button = engine::createAutoreleased<CCBPartsSpriteButton>(
      [fileName](CCBPartsSpriteButton* made) { return fileName && made->initWithFile(fileName); });
  if (button) button->enableTouch();
  return button;
}

CCBPartsSpriteButton* createWithSpriteFrameName(const char* frameName) {
  CCBPartsSpriteButton* button = engine::createAutoreleased<CCBPartsSpriteButton>(
      [frameName](CCBPartsSpriteButton* made) { return frameName && made->initWithSpriteFrameName(frameName); });
  if (button) button->enableTouch();
  return button;
}

void CCBPartsSpriteButton::onEnter() {
  CCSprite::onEnter();
  if (m_touchEnabled) registerTouch();
}

void CCBPartsSpriteButton::onExit() {
  CCSprite::onExit();
  // Once unregistered, no end or cancel would arrive, so a press still open would leave the sprite
  // enlarged and m_pressed set, refusing later touches.
  endPress();
  unregisterTouch();
}

void CCBPartsSpriteButton::enableTouch() {
  m_touchEnabled = true;
  if (isRunning()) registerTouch();
}

void CCBPartsSpriteButton::disableTouch() {
  m_touchEnabled = false;
  endPress();
  unregisterTouch();
}

bool CCBPartsSpriteButton::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  // A second finger is refused while the first is down.
  if (m_pressed || !isShownWithAncestors() || !isTouchOnSprite(touch)) return false;
  m_pressed = true;
  // Stored rather than divided out later, so changing the highlight scale mid-press does no harm:
  // 2.0 grows to 2.2 and returns to exactly 2.0.
  m_scaleBeforePress = getScale();
  setScale(m_scaleBeforePress * m_highlightScale);
  return true;
}

void CCBPartsSpriteButton::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  if (!m_pressed) return;
  // The delegate may remove this button during the callback; the extra reference keeps it alive
  // until the method returns.
  engine::RetainPtr<CCBPartsSpriteButton> keep(this);
  // Shrinks before the hit test, so the release is judged against the normal size, not the
  // enlarged one.
  endPress();
  if (isTouchOnSprite(touch) && m_delegate) m_delegate->pressedSpriteButton(this);
}

void CCBPartsSpriteButton::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) {
  endPress();
}

bool CCBPartsSpriteButton::isTouchOnSprite(CCTouch* touch) {
  const CCSize& size = getContentSize();
  return CCRect(0, 0, size.width, size.height).containsPoint(convertTouchToNodeSpace(touch));
}

bool CCBPartsSpriteButton::isShownWithAncestors() const {
  if (!isRunning()) return false;
  for (const CCNode* node = this; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

void CCBPartsSpriteButton::registerTouch() {
  if (m_registered) return;
  m_registered = true;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

void CCBPartsSpriteButton::unregisterTouch() {
  if (!m_registered) return;
  // Cleared first because the removal may drop the dispatcher's reference to this object.
  m_registered = false;
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
}

void CCBPartsSpriteButton::endPress() {
  if (!m_pressed) return;
  m_pressed = false;
  setScale(m_scaleBeforePress);
}
