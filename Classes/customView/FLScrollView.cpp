// @file The simpler paging layer: it follows the finger, glides with inertia and settles on a page.
#include "Classes/customView/FLScrollView.h"

#include <cmath>

#include "Classes/customView/FlickScrollView.h"
#include "Classes/customView/FlickScrollViewListener.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"

namespace {

// Pages a layer horizontally by changing its own x. A touch inside the touch area moves the state
// to kTouched and the layer follows the finger; release starts a glide that slows down, then an
// eased move to the nearest page, and the listener hears when it rests. update() runs this per
// frame and ignores the elapsed time, so speeds are points per frame. The page arithmetic is
// shared with FlickScrollView through its static helpers.
constexpr float kGlideFriction = 0.95f;
// Together with the step divisor this closes 0.12 / 0.9, about 13%, of the remaining distance a
// frame.
constexpr float kTargetPull = 0.12f;
constexpr float kStepDivisor = 0.9f;
constexpr float kGlideToTargetSpeed = 10;
constexpr float kStopSpeed = 0.1f;

CCTouch* firstTouch(CCSet* touches) { return touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr; }

}  // namespace

FLScrollView* FLScrollView::create() {
  return engine::createAutoreleased<FLScrollView>([](FLScrollView* view) { return view->init(); });
}

bool FLScrollView::init() {
  if (!CCLayer::init()) return false;
  setTouchEnabled(true);
  return true;
}

void FLScrollView::onEnter() {
  CCLayer::onEnter();
  // Takes over the x the owner gave the layer; otherwise the first place() would jump to the
  // default 320.
  m_position = getPositionX();
  scheduleUpdate();
}

void FLScrollView::onExit() {
  unscheduleUpdate();
  CCLayer::onExit();
}

void FLScrollView::setTouchEnable(bool enabled) { setTouchEnabled(enabled); }

float FLScrollView::limitPosition(float x) {
  const float clamped = FlickScrollView::clampPosition(x, getContentSize().width);
  // At an edge the zero speed also ends the glide, since update() then sees a speed below its
  // threshold in the same frame.
  if (clamped != x) m_velocity = 0;
  return clamped;
}

int FLScrollView::getPage() const { return FlickScrollView::pageAt(m_position, m_pageWidth); }

void FLScrollView::setTargetPos() {
  m_state = kMovingToTarget;
  // With 320-point pages, x = -170 is 490 from the first page: one page plus 170, more than half,
  // so page 2 and a target of -320.
  m_target = FlickScrollView::kFirstPageX - m_pageWidth * static_cast<float>(getPage());
  m_hasTarget = true;
}

bool FLScrollView::pageMove(int direction) {
  // kNone is handed over because its value differs between the two classes, while kPrevious and
  // kNext must keep the same values in both.
  const int page = FlickScrollView::pageAfterMove(direction, getPage(), getContentSize().width, m_pageWidth, kNone);
  if (page < 0) return false;
  m_state = kMovingToTarget;
  m_moving = true;
  m_target = FlickScrollView::kFirstPageX - m_pageWidth * static_cast<float>(page);
  m_hasTarget = true;
  return true;
}

void FLScrollView::place() { setPositionX(m_position); }

void FLScrollView::update(float /*dt*/) {
  if (m_state != kGliding && m_state != kMovingToTarget) return;
  if (m_state == kGliding) {
    m_velocity *= kGlideFriction;
  } else {
    m_velocity = (m_target - m_position) * kTargetPull;
  }
  m_position = limitPosition(m_position + m_velocity / kStepDivisor);
  place();
  // A glide released at 20 points a frame falls to about 9.8 on its 14th frame and then turns into
  // a move to a page.
  if (m_state == kGliding && std::fabs(m_velocity) <= kGlideToTargetSpeed) {
    setTargetPos();
    return;
  }
  if (std::fabs(m_velocity) > kStopSpeed) return;
  m_velocity = 0;
  if (!m_hasTarget) setTargetPos();
  // Lands exactly on the target, removing the remainder of under a point that easing leaves.
  m_position = limitPosition(m_target);
  place();
  m_hasTarget = false;
  m_moving = false;
  m_state = kIdle;
  // Called last, so a page move started by the listener is not wiped by the resets above.
  if (m_listener) m_listener->flickScrollViewMoveEnded(this);
}

void FLScrollView::ccTouchesBegan(CCSet* touches, CCEvent* /*event*/) {
  CCTouch* touch = firstTouch(touches);
  m_tracking = touch && m_touchArea.containsPoint(touch->getLocationInView());
  if (!m_tracking) return;
  m_startPosition = m_position;
  m_touchStartX = touch->getLocation().x;
  m_dragDistance = 0;
  m_velocity = 0;
  // A touch also catches a layer that is gliding or moving to a page.
  m_state = kTouched;
}

void FLScrollView::ccTouchesMoved(CCSet* touches, CCEvent* /*event*/) {
  CCTouch* touch = firstTouch(touches);
  if (!m_tracking || !touch || m_state != kTouched) return;
  const float distance = touch->getLocation().x - m_touchStartX;
  // The speed is the travel since the previous move event: distances of 30 and then 42 leave 12.
  m_velocity = distance - m_dragDistance;
  m_dragDistance = distance;
  // Sent before m_moving is set and before the layer shifts, so it comes once per drag with the
  // page the drag began on.
  if (!m_moving && m_listener) m_listener->flickScrollViewPageMoveStarted(this, getPage());
  m_position = limitPosition(m_startPosition + distance);
  place();
  m_moving = true;
}

void FLScrollView::ccTouchesEnded(CCSet* touches, CCEvent* event) {
  CCTouch* touch = firstTouch(touches);
  if (!m_tracking || !touch) return;
  m_tracking = false;
  if (m_listener) m_listener->flickScrollViewTouchesEnded(this, touches, event);
  // The listener may have started a page move just above; that move is kept.
  if (m_state != kTouched) return;
  m_position = limitPosition(m_startPosition + m_dragDistance);
  place();
  m_state = kGliding;
}
