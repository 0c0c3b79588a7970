// @file A layer that moves itself horizontally in whole pages.
#include "Classes/customView/FlickScrollView.h"

#include <algorithm>
#include <cmath>

#include "Classes/customView/FlickScrollViewListener.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"

namespace {

// Pages a layer horizontally by changing its own x, with flick and drag modes chosen by flags.
// Touch handlers record the finger and, on release, choose a page or start a glide; update() then
// eases the layer to its target and settle() ends the move and tells the listener. The touch that
// begins during a move to a target does not interrupt it. Speeds are points per frame, as the
// elapsed time is ignored, and positions pass through limitPosition() before they are placed.
constexpr float kGlideFriction = 0.95f;
// With the step divisor this closes 0.24 / 0.98, about 24%, of the remaining distance a frame.
constexpr float kTargetPull = 0.24f;
constexpr float kStepDivisor = 0.98f;
constexpr float kGlideToTargetSpeed = 10;
constexpr float kStopSpeed = 0.1f;
constexpr float kSettleSpeed = 2;
constexpr float kDampStep = 64;
constexpr float kDampWeights[] = { 0.5f, 0.3f, 0.15f, 0.06f, 0.03f };

CCTouch* firstTouch(CCSet* touches) { return touches ? dynamic_cast<CCTouch*>(touches->anyObject()) : nullptr; }

}  // namespace

FlickScrollView* FlickScrollView::create() {
  return engine::createAutoreleased<FlickScrollView>([](FlickScrollView* view) { return view->init(); });
}

bool FlickScrollView::init() {
  if (!CCLayer::init()) return false;
  m_flick = FlickData();
  m_move = MoveData();
  m_touchMove = TouchMoveData();
  setTouchEnabled(true);
  return true;
}

void FlickScrollView::onEnter() {
  CCLayer::onEnter();
  m_position = getPositionX();
  scheduleUpdate();
}

void FlickScrollView::onExit() {
  unscheduleUpdate();
  CCLayer::onExit();
}

int FlickScrollView::pageAt(float x, float pageWidth) {
  if (pageWidth <= 0) return 0;
  const float distance = std::fabs(x - kFirstPageX);
  int page = static_cast<int>(distance / pageWidth);
  // Exactly half a page stays on the lower page. With 640-point pages, x = -20 is 340 away, past
  // half, so page 1; x = 0 is 320 away and still page 0.
  if (std::fmod(distance, pageWidth) > pageWidth / 2) page += 1;
  return page;
}

float FlickScrollView::clampPosition(float x, float contentWidth) {
  // For 960 points of content the range is -320 to 320, which with 320-point pages is the last
  // page to the first.
  return std::max(2 * kFirstPageX - contentWidth, std::min(kFirstPageX, x));
}

float FlickScrollView::calcMoveLength(float distance) {
  float rest = std::fabs(distance);
  float length = 0;
  for (float weight : kDampWeights) {
    if (rest <= 0) break;
    // A distance of 100 gives 64 × 0.5 + 36 × 0.3 = 42.8. Past five steps, 320 points, nothing
    // more is added, so the result never exceeds about 66.6.
    const float step = std::min(rest, kDampStep);
    length += step * weight;
    rest -= step;
  }
  return distance < 0 ? -length : length;
}

void FlickScrollView::setTouchEnable(bool enabled) { setTouchEnabled(enabled); }

bool FlickScrollView::limitPosition(float& x) {
  const float clamped = clampPosition(x, getContentSize().width);
  if (clamped == x) return false;
  x = clamped;
  m_move.velocity = 0;
  return true;
}

void FlickScrollView::setTargetPos() {
  m_state = kMovingToTarget;
  m_move.target = kFirstPageX - m_pageWidth * static_cast<float>(getPage());
  m_move.hasTarget = true;
}

void FlickScrollView::setPage(int page) {
  float x = kFirstPageX - m_pageWidth * static_cast<float>(page);
  limitPosition(x);
  // The state and any pending target are left alone, so a move already under way would pull the
  // layer back on the next update. The listener is not told.
  m_position = x;
  place();
}

int FlickScrollView::pageAfterMove(int direction, int page, float contentWidth, float pageWidth, int noneDirection) {
  if (direction == noneDirection) return -1;
  if (direction == kPrevious) return page == 0 ? -1 : page - 1;
  if (direction != kNext) return -1;
  // With 960 points of content and 320-point pages, page 1 leads to 2 because 960 > 640, while
  // page 2 stays at 2. Staying still counts as success, so the caller runs a full move that ends
  // where it began.
  return contentWidth > static_cast<float>(page + 1) * pageWidth ? page + 1 : page;
}

bool FlickScrollView::pageMove(int direction) {
  // Counts from the page nearest the current position, not from a pending target, so two calls in
  // the same frame lead to the same page.
  const int page = pageAfterMove(direction, getPage(), getContentSize().width, m_pageWidth, kNone);
  if (page < 0) return false;
  m_state = kMovingToTarget;
  m_moving = true;
  m_move.start = m_position;
  m_move.target = kFirstPageX - m_pageWidth * static_cast<float>(page);
  m_move.hasTarget = true;
  return true;
}

bool FlickScrollView::requestPageMove(int direction) {
  if (m_state == kMovingToTarget) return false;
  if (!pageMove(direction)) return false;
  // The listener receives the page being moved to, not the one being left.
  if (m_listener) m_listener->flickScrollViewPageMoveStarted(this, getTargetPosPage(m_move.target));
  return true;
}

void FlickScrollView::place() { setPositionX(m_position); }

void FlickScrollView::settle() {
  m_move.velocity = 0;
  if (!m_move.hasTarget) setTargetPos();
  float x = m_move.target;
  limitPosition(x);
  m_position = x;
  place();
  m_move.hasTarget = false;
  m_moving = false;
  m_state = kIdle;
  // Called last, with the state already idle, so the listener can start another move from here.
  if (m_listener) m_listener->flickScrollViewMoveEnded(this);
}

void FlickScrollView::update(float /*dt*/) {
  if (m_state != kGliding && m_state != kMovingToTarget) return;
  if (m_state == kGliding) {
    m_move.velocity *= kGlideFriction;
  } else {
    const float before = std::fabs(m_move.velocity);
    m_move.velocity = (m_move.target - m_position) * kTargetPull;
    // Fires as the speed drops through 2, about 8 points from the target. A move so short that its
    // speed never exceeds 2 does not fire it.
    if (before > kSettleSpeed && std::fabs(m_move.velocity) < kSettleSpeed && m_listener) {
      m_listener->flickScrollViewMoveWillSettle(getTargetPosPage(m_move.target));
    }
  }
  float x = m_position + m_move.velocity / kStepDivisor;
  limitPosition(x);
  m_position = x;
  place();
  // The speed is read after limitPosition(), so hitting an edge ends a glide at once. Settling is
  // reached only from a move to a target, because a slow glide takes the first branch.
  if (m_state == kGliding && std::fabs(m_move.velocity) <= kGlideToTargetSpeed) {
    setTargetPos();
  } else if (std::fabs(m_move.velocity) <= kStopSpeed) {
    settle();
  }
}

void FlickScrollView::ccTouchesBegan(CCSet* touches, CCEvent* /*event*/) {
  CCTouch* touch = firstTouch(touches);
  m_tracking = touch && m_touchArea.containsPoint(touch->getLocationInView());
  if (!m_tracking) return;
  const float x = touch->getLocation().x;
  if (m_state == kIdle) {
    m_touchMove.startX = x;
    m_touchMove.startPosition = m_position;
    m_touchMove.distance = 0;
  }
  if (m_state != kMovingToTarget) m_state = kTouched;
  // Filling every sample with the start point keeps leftover zeros from looking like a long flick
  // when the touch ends after few moves.
  if (m_modeFlags & kModeFlick) std::fill(std::begin(m_flick.x), std::end(m_flick.x), x);
}

void FlickScrollView::ccTouchesMoved(CCSet* touches, CCEvent* /*event*/) {
  CCTouch* touch = firstTouch(touches);
  if (!m_tracking || !touch) return;
  const float x = touch->getLocation().x;
  if (m_modeFlags & kModeFlick) {
    // Drops the oldest sample and frees the last slot: 100, 100, 110 followed by 130 becomes 100,
    // 110, 130.
    std::rotate(std::begin(m_flick.x), std::begin(m_flick.x) + 1, std::end(m_flick.x));
    m_flick.x[m_historyLength - 1] = x;
  }
  // In flick mode alone the layer does not follow the finger; it moves after release.
  if ((m_modeFlags & kModeDrag) && m_state == kTouched) {
    m_touchMove.distance = x - m_touchMove.startX;
    float position = m_touchMove.startPosition + m_touchMove.distance;
    limitPosition(position);
    m_position = position;
    place();
  }
}

bool FlickScrollView::flickTurn(float touchX) {
  // Measured from the oldest of three samples, so recent speed counts rather than total travel.
  // Samples 300, 292, 284 and a release at 282 give -18, beyond -14, which turns to the next page.
  const float distance = touchX - m_flick.x[0];
  m_flick = FlickData();
  int direction = kNone;
  if (distance > kFlickDistance) direction = kPrevious;
  if (distance < -kFlickDistance) direction = kNext;
  if (direction == kNone || !pageMove(direction)) return false;
  if (m_listener) m_listener->flickScrollViewPageMoveStarted(this, getTargetPosPage(m_move.target));
  return true;
}

void FlickScrollView::ccTouchesEnded(CCSet* touches, CCEvent* event) {
  CCTouch* touch = firstTouch(touches);
  if (!m_tracking || !touch) return;
  m_tracking = false;
  if (m_listener) m_listener->flickScrollViewTouchesEnded(this, touches, event);
  const float x = touch->getLocation().x;
  // Runs first: a flick that turns the page sets kMovingToTarget, and the drag rules below are
  // then skipped.
  if (m_modeFlags & kModeFlick) flickTurn(x);
  if (m_state != kMovingToTarget && (m_modeFlags & kModeDrag)) {
    m_touchMove.distance = x - m_touchMove.startX;
    if (m_touchMove.distance > kDragPageDistance) {
      pageMove(kNext);
    } else if (m_touchMove.distance < -kDragPageDistance) {
      pageMove(kPrevious);
    } else {
      // Dragging sets no velocity here, so the glide starts at zero and the next update picks the
      // nearest page.
      m_state = kGliding;
    }
  }
  // A tap or a refused page move goes back to idle; left in kTouched, the next touch would not
  // record its starting point.
  if (m_state == kTouched && !m_moving) m_state = kIdle;
}
