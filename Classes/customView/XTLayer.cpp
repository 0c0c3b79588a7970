// @file A layer that turns raw touches into gestures: tap, double tap, long tap and swipe.
#include "Classes/customView/XTLayer.h"

#include <cmath>

#include "engine/base/CCArray.h"
#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"
#include "engine/platform/DeviceClock.h"
#include "engine/scene/CCDirector.h"

// Both touch modes feed the same three steps, began(), moved() and ended(), which record times and
// points and call the point hooks. ended() classifies the touch as a swipe, a long tap or a
// candidate tap. Candidate taps are counted in m_tapCount, and tapHandler() reports them once the
// double-tap interval is over, so a single tap arrives with that delay. In standard mode the hook
// that takes the set runs after the one that takes the point.
XTLayer::XTLayer() = default;
XTLayer::~XTLayer() = default;

// Fractions of a millisecond are dropped: 12 s and 345678 µs give 12345.
int64_t XTLayer::millisecondNow() {
  const engine::DeviceClock::Time now = engine::DeviceClock::getInstance()->now();
  return now.seconds * 1000 + now.microseconds / 1000;
}

CCArray* XTLayer::xtAllTouchextromSet(CCSet* touches) {
  CCArray* all = CCArray::create();
  if (!touches) return all;
  for (CCObject* touch : *touches) all->addObject(touch);
  return all;
}

// Gives null for a null or empty set, and the ccTouches methods then call no hook.
CCTouch* XTLayer::firstTouch(CCSet* touches) {
  CCArray* all = xtAllTouchextromSet(touches);
  return all->count() > 0 ? dynamic_cast<CCTouch*>(all->objectAtIndex(0)) : nullptr;
}

bool XTLayer::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  began(touch);
  return true;
}

void XTLayer::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) { moved(touch); }

void XTLayer::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) { ended(touch); }

void XTLayer::ccTouchesBegan(CCSet* touches, CCEvent* event) {
  CCTouch* touch = firstTouch(touches);
  if (!touch) return;
  began(touch);
  xtTouchesBegan(touches, event);
}

void XTLayer::ccTouchesMoved(CCSet* touches, CCEvent* event) {
  CCTouch* touch = firstTouch(touches);
  if (!touch) return;
  moved(touch);
  xtTouchesMoved(touches, event);
}

void XTLayer::ccTouchesEnded(CCSet* touches, CCEvent* event) {
  CCTouch* touch = firstTouch(touches);
  if (!touch) return;
  ended(touch);
  xtTouchesEnded(touches, event);
}

// m_tapCount is left alone here, because the second touch of a double tap must add to the first.
void XTLayer::began(CCTouch* touch) {
  m_moved = false;
  m_startTime = millisecondNow();
  m_startPoint = convertTouchToNodeSpace(touch);
  m_firstPoint = m_startPoint;
  xtTouchesBegan(m_startPoint);
}

void XTLayer::moved(CCTouch* touch) {
  m_moved = true;
  m_currentPoint = convertTouchToNodeSpace(touch);
  xtTouchesMoved(m_currentPoint);
}

void XTLayer::ended(CCTouch* touch) {
  const float duration = static_cast<float>(millisecondNow() - m_startTime);
  m_endPoint = convertTouchToNodeSpace(touch);
  const float dx = m_startPoint.x - m_endPoint.x;
  const float dy = m_startPoint.y - m_endPoint.y;
  const CCSize window = CCDirector::sharedDirector()->getWinSize();
  const float ax = std::fabs(dx);
  const float ay = std::fabs(dy);
  // The share of the window is compared without a division, so that exactly 30 % is no swipe.
  // A zero duration would make the speed infinite; a swipe needs a measurable time.
  const float time = duration > 0 ? duration : 1;
  // On a window 640 wide, 30 % is 192, so a sideways move of 193 within 499 ms is a swipe. A move
  // of 300 in 600 ms is too slow and counts as a candidate tap, which tapHandler() drops if it
  // stays alone, since m_moved is set; in 2500 ms it is a long tap. Equal distances on both axes
  // are no swipe.
  if (ax > ay && ax * 100 > m_swipeThresholdPercent * window.width && duration < m_swipeTimeLimit) {
    m_swipeDirection = dx < 0 ? XTTouchDirectionRight : XTTouchDirectionLeft;
    xtSwipeGesture(m_swipeDirection, ax, ax / time);
  } else if (ax < ay && ay * 100 > m_swipeThresholdPercent * window.height && duration < m_swipeTimeLimit) {
    m_swipeDirection = dy < 0 ? XTTouchDirectionUp : XTTouchDirectionDown;
    xtSwipeGesture(m_swipeDirection, ay, ay / time);
  } else if (duration >= m_longTapTime) {
    xtLongTapGesture(m_endPoint);
  } else {
    // The first tap alone starts the timer (250 ms, passed as 0.25 s); later ones within the
    // interval just raise the count.
    if (m_tapCount == 0) {
      m_startTime = millisecondNow();
      scheduleOnce(schedule_selector(&XTLayer::tapHandler), m_doubleTapInterval / 1000);
    }
    ++m_tapCount;
  }
  xtTouchesEnded(m_endPoint);
}

// Three or more taps report nothing. The count is cleared before the hooks run, so the next tap
// starts a new series.
void XTLayer::tapHandler(float /*dt*/) {
  unschedule(schedule_selector(&XTLayer::tapHandler));
  const int count = m_tapCount;
  m_tapCount = 0;
  if (count == 1) {
    if (!m_moved) xtTapGesture(m_endPoint);
  } else if (count == 2) {
    xtDoubleTapGesture(m_endPoint);
  }
}
