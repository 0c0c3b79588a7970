// @file A school-map mission cell whose button reports only taps that did not slide.
#include "Classes/ccb/parts/popup/schoolmap/CCBPartsCellSchoolMapMissionTap.h"

#include <cmath>

#include "Classes/core/Util.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/ui/CCControlButton.h"

// Watches touches beside the button and remembers whether the last one slid, so derived cells can
// ask hasMoved before acting on a press. The handler is registered on entering the scene and
// removed on leaving it, with m_registered keeping the two in step.
CCBPartsCellSchoolMapMissionTap::CCBPartsCellSchoolMapMissionTap() = default;

// A second guard after onExit: the dispatcher must not keep calling a destroyed cell.
CCBPartsCellSchoolMapMissionTap::~CCBPartsCellSchoolMapMissionTap() { removeTouchHandler(); }

SEL_MenuHandler CCBPartsCellSchoolMapMissionTap::onResolveCCBCCMenuItemSelector(CCObject*, const char*) { return nullptr; }

void CCBPartsCellSchoolMapMissionTap::onEnter() {
  CCNode::onEnter();
  if (m_registered) return;
  // The last argument false means the touch is not swallowed, so the button and the scrolling view
  // still receive it.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, Util::getPopupFrameTouchPriority(), false);
  m_registered = true;
}

void CCBPartsCellSchoolMapMissionTap::onExit() {
  removeTouchHandler();
  CCNode::onExit();
}

void CCBPartsCellSchoolMapMissionTap::removeTouchHandler() {
  if (!m_registered) return;
  CCDirector::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
  m_registered = false;
}

bool CCBPartsCellSchoolMapMissionTap::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  m_touchDown = convertTouchToNodeSpace(touch);
  m_moved = false;
  // A targeted delegate gets ccTouchEnded only for a touch it claimed here.
  return true;
}

void CCBPartsCellSchoolMapMissionTap::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  const CCPoint up = convertTouchToNodeSpace(touch);
  // Each axis is tested alone: ending 10 away in both x and y is still a tap, 11 away in one is a
  // slide.
  if (std::fabs(up.x - m_touchDown.x) > kMoveLimit || std::fabs(up.y - m_touchDown.y) > kMoveLimit) m_moved = true;
}

bool CCBPartsCellSchoolMapMissionTap::bindButton(CCNode* node, const char* source) {
  return Zorvik::CCB::Parts::bindMember(m_button, node, source);
}

void CCBPartsCellSchoolMapMissionTap::setTouchPriority(int priority) {
  if (m_button) m_button->setTouchPriority(priority);
}

void CCBPartsCellSchoolMapMissionTap::takeContainerButtonPriority() {
  setTouchPriority(Util::getPopupContainerButtonToucnPriority());
}
