// @file The layer: a full-screen node registered for touches and the keypad while it runs.
#include "engine/scene/CCLayer.h"

#include "engine/base/CCLog.h"
#include "engine/input/CCKeypadDispatcher.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

// Sets up a node the size of the window and keeps its touch and keypad registrations in step with
// two things: the enabled flags and whether the node is running. The flags can change at any time,
// but a setter calls a dispatcher only while the layer runs. Otherwise onEnter reads the flags and
// registers, and onExit undoes it without clearing them, so the layer registers again on its next
// entry.
CCLayer* CCLayer::create() {
  auto* layer = new CCLayer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool CCLayer::init() {
  if (!CCNode::init()) return false;
  // The position places the lower-left corner, while the centred anchor still serves as the pivot
  // for scaling and rotation.
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  setContentSize(CCDirector::sharedDirector()->getWinSize());
  return true;
}

void CCLayer::registerWithTouchDispatcher() {
  CCTouchDispatcher* dispatcher = CCDirector::sharedDirector()->getTouchDispatcher();
  // m_nTouchPriority counts only in one-by-one mode; a standard delegate is added with 0 whatever
  // the field holds.
  if (m_eTouchMode == kCCTouchesAllAtOnce) {
    dispatcher->addStandardDelegate(this, 0);
  } else {
    dispatcher->addTargetedDelegate(this, m_nTouchPriority, true);
  }
}

void CCLayer::setTouchEnabled(bool enabled) {
  if (enabled == m_bTouchEnabled) return;
  m_bTouchEnabled = enabled;
  if (!m_bRunning) return;
  if (enabled) {
    registerWithTouchDispatcher();
  } else {
    CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  }
}

// Switches touch off and on, because the dispatcher takes the mode and priority at registration.
// Outside a running scene this only flips the flag twice, and onEnter picks up the new values.
void CCLayer::registerAgain() {
  if (!m_bTouchEnabled) return;
  setTouchEnabled(false);
  setTouchEnabled(true);
}

void CCLayer::setTouchMode(ccTouchesMode mode) {
  if (mode == m_eTouchMode) return;
  m_eTouchMode = mode;
  registerAgain();
}

void CCLayer::setTouchPriority(int priority) {
  if (priority == m_nTouchPriority) return;
  m_nTouchPriority = priority;
  registerAgain();
}

void CCLayer::setKeypadEnabled(bool enabled) {
  if (enabled == m_bKeypadEnabled) return;
  m_bKeypadEnabled = enabled;
  if (!m_bRunning) return;
  CCKeypadDispatcher* dispatcher = CCDirector::sharedDirector()->getKeypadDispatcher();
  if (enabled) {
    dispatcher->addDelegate(this);
  } else {
    dispatcher->removeDelegate(this);
  }
}

void CCLayer::onEnter() {
  // Registered before the children enter, so that among equal priorities the children
  // (registered later) come first.
  if (m_bTouchEnabled) registerWithTouchDispatcher();
  CCNode::onEnter();
  if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->addDelegate(this);
}

void CCLayer::onExit() {
  // Uses the same flags as onEnter, so what was added there or by a setter while running is what
  // gets removed.
  if (m_bTouchEnabled) CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  if (m_bKeypadEnabled) CCDirector::sharedDirector()->getKeypadDispatcher()->removeDelegate(this);
  CCNode::onExit();
}

void CCLayer::onEnterTransitionDidFinish() {
  CCNode::onEnterTransitionDidFinish();
}

bool CCLayer::ccTouchBegan(CCTouch* /*touch*/, CCEvent* /*event*/) {
  CCAssert(false, "CCLayer::ccTouchBegan: override this in a one-by-one layer");
  return true;
}
