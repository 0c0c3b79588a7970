// @file The control button that reports a plain tap, or long-press ticks while it is held.
#include "Classes/ccb/parts/button/CCBPartsLongTapCountButton.h"

#include <cmath>

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButtonDelegate.h"
#include "engine/input/CCTouch.h"
#include "engine/layout/RetainPtr.h"

namespace {

// Frame deltas add up in floats; a tick this close to its time counts as on time.
constexpr float kTimeTolerance = 1e-4f;

}  // namespace

CCBPartsLongTapCountButton* CCBPartsLongTapCountButton::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsLongTapCountButton>(parent, reader);
}

bool CCBPartsLongTapCountButton::init() {
  return CCControlButton::init();
}

void CCBPartsLongTapCountButton::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

bool CCBPartsLongTapCountButton::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  bool accepted = CCControlButton::ccTouchBegan(touch, event);
  m_count = 0;
  m_elapsed = 0;
  if (!accepted) return false;
  m_startPoint = touch->getLocation();
  m_moved = false;
  scheduleUpdate();
  m_tracking = true;
  return true;
}

void CCBPartsLongTapCountButton::ccTouchMoved(CCTouch* touch, CCEvent* event) {
  CCControlButton::ccTouchMoved(touch, event);
  if (!m_tracking) return;
  CCPoint location = touch->getLocation();
  if (std::fabs(location.x - m_startPoint.x) > kMoveSlop || std::fabs(location.y - m_startPoint.y) > kMoveSlop) {
    m_moved = true;
  }
}

void CCBPartsLongTapCountButton::ccTouchEnded(CCTouch* touch, CCEvent* event) {
  engine::RetainPtr<CCBPartsLongTapCountButton> keep(this);
  if (isEnabled()) CCControlButton::ccTouchEnded(touch, event);
  finishPress(true);
}

void CCBPartsLongTapCountButton::ccTouchCancelled(CCTouch* touch, CCEvent* event) {
  engine::RetainPtr<CCBPartsLongTapCountButton> keep(this);
  if (isEnabled()) CCControlButton::ccTouchCancelled(touch, event);
  finishPress(false);
}

void CCBPartsLongTapCountButton::update(float dt) {
  if (!m_tracking || m_moved) return;
  m_elapsed += dt;
  if (m_count == 0) {
    if (m_elapsed + kTimeTolerance < m_firstDelay) return;
    m_count = 1;
    report(kTapTypeLongTap);
    return;
  }
  if (m_elapsed - m_firstDelay + kTimeTolerance < m_repeatInterval) return;
  // Back to the first tick's time, so that ticks keep a steady rate.
  m_elapsed = m_firstDelay;
  ++m_count;
  report(kTapTypeLongTap);
}

void CCBPartsLongTapCountButton::finishPress(bool reportTap) {
  if (!m_tracking) return;
  m_tracking = false;
  unscheduleUpdate();
  if (reportTap && !m_moved && m_count == 0) report(kTapTypeTap);
  m_elapsed = 0;
  m_count = 0;
}

void CCBPartsLongTapCountButton::report(eTapType type) {
  if (m_delegate) m_delegate->pressedLongTapButton(type, this);
}
