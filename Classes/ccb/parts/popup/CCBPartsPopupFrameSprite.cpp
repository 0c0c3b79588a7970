// @file The frame of a popup: the sprite that zooms and claims touches on its border.
#include "Classes/ccb/parts/popup/CCBPartsPopupFrameSprite.h"

#include "Classes/core/Util.h"
#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

// Keeps one targeted touch handler on the dispatcher while the frame is on screen and uses it to
// swallow touches on the border. m_registered pairs each add with one removal, so onExit, the
// destructor and an outside caller can all ask for the removal in any order.
CCBPartsPopupFrameSprite::~CCBPartsPopupFrameSprite() { removeTouchHandler(); }

CCBPartsPopupFrameSprite* CCBPartsPopupFrameSprite::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPopupFrameSprite>(parent, reader);
}

CCBPartsPopupFrameSprite* CCBPartsPopupFrameSprite::create() {
  return engine::createAutoreleased<CCBPartsPopupFrameSprite>([](CCBPartsPopupFrameSprite* made) { return made->init(); });
}

bool CCBPartsPopupFrameSprite::init() { return CCSprite::init(); }

void CCBPartsPopupFrameSprite::onEnter() {
  CCSprite::onEnter();
  if (m_registered) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupFrameTouchPriority(), true);
  m_registered = true;
}

void CCBPartsPopupFrameSprite::onExit() {
  removeTouchHandler();
  CCSprite::onExit();
}

void CCBPartsPopupFrameSprite::removeTouchHandler() {
  if (!m_registered) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_registered = false;
}

bool CCBPartsPopupFrameSprite::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible()) return false;
  const CCPoint local = convertTouchToNodeSpace(touch);
  const CCSize& size = getContentSize();
  const bool onFrame = CCRect(0, 0, size.width, size.height).containsPoint(local);
  // Both rectangles are in the frame's own coordinates. With a frame of 100 by 80 and an inside of
  // (10, 10, 80, 60), a touch at (5, 40) is claimed and one at (50, 40) passes on.
  return onFrame && !m_inside.containsPoint(local);
}
