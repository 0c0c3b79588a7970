// @file The game's pan-and-zoom layer.
#include "Classes/customView/PanZoomLayer.h"

#include <algorithm>

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCArray.h"
#include "engine/input/CCTouch.h"

namespace {

// Keeps a zoomable layer within limits that depend on its scale and animates it back after a
// pinch. In the centre-bounded mode, which init() selects, setPosition() passes positions through
// centreBounded(). setScaleAnimation() takes its destination from recoveryTarget() and reports to
// recoverEnded() when done.
constexpr unsigned kTouchCapacity = 10;

float clampMargin(float value, float margin) { return std::max(-margin, std::min(margin, value)); }

}  // namespace

PanZoomLayer* PanZoomLayer::create() {
  return engine::createAutoreleased<PanZoomLayer>([](PanZoomLayer* layer) { return layer->init(); });
}

bool PanZoomLayer::init() {
  if (!CCLayerPanZoom::init()) return false;
  m_touches->removeAllObjects();
  m_touches->release();
  // The new array is autoreleased, so it needs the retain that follows to outlive the current
  // frame; the release above gives up the reference to the old one.
  m_touches = CCArray::createWithCapacity(kTouchCapacity);
  m_touches->retain();
  setMaxScale(2.0f);
  setMinScale(1.0f);
  setMaxTouchDistanceToClick(315);
  setMinSpeed(100);
  setMaxSpeed(1000);
  setMargins(0, 0, 0, 0);
  setRubberEffectRecoveryTime(0.2f);
  setRubberEffectRatio(1.0f);
  setPanBoundsRect(CCRect());
  setMode(kModeCentreBounded);
  return true;
}

void PanZoomLayer::setDefaultScale(float scale) {
  m_defaultScale = scale;
  setScale(scale);
}

// With a size of 640 × 960 and scale 1.5 the margins are 160 and 240, so (500, -300) becomes (160,
// -240). At scale 1 both margins are 0, and an unlocked layer gets 320 sideways.
CCPoint PanZoomLayer::centreBounded(const CCPoint& position) const {
  const float scale = getScale();
  const CCSize& size = getContentSize();
  float marginX = (scale - 1) * size.width / 2;
  const float marginY = (scale - 1) * size.height / 2;
  if (marginX == 0 && !isLocked()) marginX = size.width / 2;
  return CCPoint(clampMargin(position.x, marginX), clampMargin(position.y, marginY));
}

// The limit uses the scale at the time of the call, so set a new scale before the position that
// relies on it.
void PanZoomLayer::setPosition(const CCPoint& position) {
  if (getMode() != kModeCentreBounded) return CCLayerPanZoom::setPosition(position);
  CCLayer::setPosition(centreBounded(position));
}

// Shifts the layer against the scale change so that `middle` stays where it is on screen. With the
// anchor at x 320, `middle` at x 420 and a scale going from 2 to 1, the change is -1 and the layer
// moves 100 to the right.
CCPoint PanZoomLayer::recoveryTarget(const CCPoint& middle) const {
  const CCSize& size = getContentSize();
  const CCPoint anchor(getAnchorPoint().x * size.width, getAnchorPoint().y * size.height);
  const float change = m_recoveryScale - getScale();
  return getPosition() - CCPoint((middle.x - anchor.x) * change, (middle.y - anchor.y) * change);
}

void PanZoomLayer::setScaleAnimation(CCTouch* first, CCTouch* second, float /*unused1*/, float /*unused2*/) {
  if (!first || !second) return;
  // Converted before the actions start, since the node-space result depends on the present scale
  // and position.
  const CCPoint middle = convertToNodeSpace((first->getLocation() + second->getLocation()) * 0.5f);
  const float seconds = getRubberEffectRecoveryTime();
  runAction(CCSequence::createWithTwoActions(
      CCSpawn::createWithTwoActions(CCScaleTo::create(seconds, m_recoveryScale),
                                    CCMoveTo::create(seconds, recoveryTarget(middle))),
      CCCallFunc::create(this, callfunc_selector(&PanZoomLayer::recoverEnded))));
}
