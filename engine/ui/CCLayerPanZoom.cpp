// @file A layer panned with one finger and zoomed with two.
#include "engine/ui/CCLayerPanZoom.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCSet.h"
#include "engine/input/CCTouch.h"
#include "engine/platform/DeviceClock.h"

namespace {

// Inertia loses this share of its speed a second.
constexpr float kInertiaDecay = 4;

CCPoint midpointOf(CCTouch* first, CCTouch* second) {
  return (first->getLocation() + second->getLocation()) * 0.5f;
}

}  // namespace

CCLayerPanZoom* CCLayerPanZoom::create() {
  return engine::createAutoreleased<CCLayerPanZoom>([](CCLayerPanZoom* layer) { return layer->init(); });
}

bool CCLayerPanZoom::init() {
  if (!CCLayer::init()) return false;
  m_touches = CCArray::create();
  m_touches->retain();
  setTouchEnabled(true);
  return true;
}

CCLayerPanZoom::~CCLayerPanZoom() {
  if (m_touches) m_touches->release();
}

void CCLayerPanZoom::setMargins(float top, float bottom, float left, float right) {
  m_topMargin = top;
  m_bottomMargin = bottom;
  m_leftMargin = left;
  m_rightMargin = right;
}

// Clamps each axis so that, outside frame mode, the scaled layer covers the bounds widened by the
// margins. With bounds 0 to 480, no margins and anchor 0, a 960-wide layer may sit from -480 to 0.
// Bounds without width or height mean no limit.
CCPoint CCLayerPanZoom::boundedPosition(const CCPoint& position) const {
  if (m_panBoundsRect.size.width <= 0 || m_panBoundsRect.size.height <= 0) return position;
  const CCSize size(getContentSize().width * getScaleX(), getContentSize().height * getScaleY());
  const CCPoint anchor(getAnchorPoint().x * size.width, getAnchorPoint().y * size.height);
  const float left = m_panBoundsRect.getMinX() - m_leftMargin;
  const float right = m_panBoundsRect.getMaxX() + m_rightMargin;
  const float bottom = m_panBoundsRect.getMinY() - m_bottomMargin;
  const float top = m_panBoundsRect.getMaxY() + m_topMargin;
  float minX = right - size.width + anchor.x;
  float maxX = left + anchor.x;
  float minY = top - size.height + anchor.y;
  float maxY = bottom + anchor.y;
  // Frame mode keeps the layer inside the bounds instead, which swaps the two ends: a 100-wide
  // layer gives 380 and 0, so it may sit from 0 to 380.
  if (m_mode == kCCLayerPanZoomModeFrame) {
    std::swap(minX, maxX);
    std::swap(minY, maxY);
  }
  // The ends still cross when the layer is too small to cover the bounds, or too big to fit in
  // frame mode. It is then centred: outside frame mode, 300 wide gives 180 and 0, so x is 90.
  if (minX > maxX) minX = maxX = (minX + maxX) / 2;
  if (minY > maxY) minY = maxY = (minY + maxY) / 2;
  return CCPoint(std::max(minX, std::min(maxX, position.x)), std::max(minY, std::min(maxY, position.y)));
}

void CCLayerPanZoom::setPosition(const CCPoint& position) { CCLayer::setPosition(boundedPosition(position)); }

void CCLayerPanZoom::addTouches(CCSet* touches) {
  for (CCObject* touch : *touches) {
    if (!m_touches->containsObject(touch)) m_touches->addObject(touch);
  }
}

void CCLayerPanZoom::removeTouches(CCSet* touches) {
  for (CCObject* touch : *touches) m_touches->removeObject(touch);
}

void CCLayerPanZoom::ccTouchesBegan(CCSet* touches, CCEvent* /*event*/) {
  addTouches(touches);
  m_velocity = CCPointZero;
  if (m_touches->count() == 1) {
    m_clickTime = static_cast<long>(engine::DeviceClock::getInstance()->now().seconds / 60);
    m_singleTouch = true;
    m_travel = 0;
    return;
  }
  // The flag is set again only when a touch begins with no other down, so the finger left after a
  // pinch can pan but not click.
  m_singleTouch = false;
  auto* first = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
  auto* second = static_cast<CCTouch*>(m_touches->objectAtIndex(1));
  m_touchDistance = first->getLocation().getDistance(second->getLocation());
}

void CCLayerPanZoom::ccTouchesMoved(CCSet* /*touches*/, CCEvent* /*event*/) {
  if (m_touches->count() == 1) {
    auto* touch = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
    const CCPoint delta = touch->getLocation() - touch->getPreviousLocation();
    // Adds up the path, not the net shift: 10 points right and 10 back count as 20 against the
    // click limit.
    m_travel += delta.getLength();
    m_velocity = delta * 60.0f;
    setPosition(getPosition() + delta);
    return;
  }
  if (m_touches->count() < 2) return;
  auto* first = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
  auto* second = static_cast<CCTouch*>(m_touches->objectAtIndex(1));
  const float distance = first->getLocation().getDistance(second->getLocation());
  if (m_touchDistance <= 0 || distance <= 0) return;
  const float before = getScale();
  // The ratio is against the previous move, not the start of the pinch: going from 100 to 150
  // points apart turns scale 1 into 1.5. As the distance is updated even at a scale limit,
  // reversing the fingers zooms back at once.
  const float scale = std::max(m_minScale, std::min(m_maxScale, before * distance / m_touchDistance));
  m_touchDistance = distance;
  // Zoom around the midpoint of the fingers.
  const CCPoint middle = getParent() ? getParent()->convertToNodeSpace(midpointOf(first, second)) : midpointOf(first, second);
  // The position is set after the scale, since the clamp reads the new scale. With the midpoint at
  // x 100 and the layer at 40, going from scale 1 to 1.5 moves it to 100 - 60 * 1.5 = 10, which
  // keeps the same spot under the fingers unless the clamp steps in.
  const CCPoint offset = getPosition() - middle;
  setScale(scale);
  setPosition(middle + offset * (scale / before));
}

void CCLayerPanZoom::ccTouchesEnded(CCSet* touches, CCEvent* /*event*/) {
  // Read before removeTouches, as is the click below: both need the lifting finger still in the
  // array.
  const bool wasPinch = m_touches->count() >= 2;
  if (m_singleTouch && m_touches->count() == 1 && m_travel <= m_maxTouchDistanceToClick && m_clickDelegate) {
    auto* touch = static_cast<CCTouch*>(m_touches->objectAtIndex(0));
    m_clickDelegate->layerPanZoomClicked(this, getParent() ? getParent()->convertToNodeSpace(touch->getLocation())
                                                          : touch->getLocation());
    m_velocity = CCPointZero;
  }
  removeTouches(touches);
  if (wasPinch) {
    m_singleTouch = false;
    m_velocity = CCPointZero;
    recoverPositionAndScale();
    return;
  }
  if (m_touches->count() != 0) return;
  const float speed = m_velocity.getLength();
  if (speed < m_minSpeed) {
    m_velocity = CCPointZero;
    return;
  }
  if (speed > m_maxSpeed) m_velocity = m_velocity * (m_maxSpeed / speed);
  scheduleUpdate();
}

void CCLayerPanZoom::ccTouchesCancelled(CCSet* touches, CCEvent* /*event*/) {
  removeTouches(touches);
  if (m_touches->count() == 0) m_singleTouch = false;
}

void CCLayerPanZoom::update(float dt) {
  if (m_touches->count() != 0) return unscheduleUpdate();
  setPosition(getPosition() + m_velocity * dt);
  // The floor of 0 matters on a slow frame: at a dt of 0.5 s the factor would be -1 and the layer
  // would glide backwards. At 1/60 s it is about 0.93.
  m_velocity = m_velocity * std::max(0.0f, 1 - kInertiaDecay * dt);
  if (m_velocity.getLength() < 1) {
    m_velocity = CCPointZero;
    unscheduleUpdate();
  }
}

void CCLayerPanZoom::recoverPositionAndScale() {
  const float scale = std::max(m_minScale, std::min(m_maxScale, getScale()));
  runAction(CCSequence::createWithTwoActions(
      CCScaleTo::create(m_rubberEffectRecoveryTime, scale),
      CCCallFunc::create(this, callfunc_selector(&CCLayerPanZoom::recoverEnded))));
}

// Setting the same position still has an effect: setPosition clamps again, and the limits depend
// on the scale the action has just set.
void CCLayerPanZoom::recoverEnded() { setPosition(getPosition()); }
