// @file The gauge bar sprite: shows a value against a maximum as a share of its full width.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"

#include <algorithm>

#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSpriteDelegate.h"
#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

// Turns an integer value and maximum into an x scale of the sprite. The setters store the numbers
// and then go through redraw, or for setValueDelay straight to runScale, which builds the action.
// Scale actions share one tag, so a new one takes the place of the last. Set the maximum before
// the value: values are clamped to it, and it starts at 0.
CCBPartsGaugeBarSprite* CCBPartsGaugeBarSprite::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugeBarSprite>(parent, reader);
}

bool CCBPartsGaugeBarSprite::init() { return CCSprite::init(); }

void CCBPartsGaugeBarSprite::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsGaugeBarSprite::setValueMax(int max, bool animate, float delay) {
  if (max < 0) {
    engine::assertFailed(engine::formatLine("CCBPartsGaugeBarSprite: maximum %d is below the minimum 0", max));
    return;
  }
  m_max = max;
  // Lowering the maximum pulls the value down: 80 of 100 becomes 50 of 50, a full bar. Raising it
  // keeps the value, so the share shrinks.
  m_value = std::min(m_value, m_max);
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite::setValue(int value, bool animate, float delay) {
  m_value = clamped(value);
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite::setValueOver(int value, float seconds) {
  m_value = clamped(value);
  redraw(true, 0.0f, seconds);
}

void CCBPartsGaugeBarSprite::setValueDelay(int value, float duration, float delay) {
  m_value = clamped(value);
  captureFullScale();
  m_drawnTarget = targetFraction();
  stopActionByTag(kAnimationTag);
  const float seconds = duration < 0.0f ? kAnimationSeconds : duration;
  // A zero-length action takes effect only when the actions are next stepped, so the scale is set
  // here directly.
  if (seconds == 0.0f && delay <= 0.0f) setScaleX(m_fullScaleX * m_drawnTarget);
  // The end is reported even when the bar shows the value already: the owner waits for it.
  runScale(delay, seconds, CCCallFunc::create(this, callfunc_selector(&CCBPartsGaugeBarSprite::endValueDelay)));
}

float CCBPartsGaugeBarSprite::getGaugeScaleX() {
  captureFullScale();
  // With a layout scale of 2 and a current scale of 1 this gives 0.5. A layout scale of 0 would
  // divide by zero.
  return m_fullScaleX == 0.0f ? 0.0f : getScaleX() / m_fullScaleX;
}

// With a maximum of 100, 130 becomes 100 and -5 becomes 0.
int CCBPartsGaugeBarSprite::clamped(int value) const { return std::max(0, std::min(value, m_max)); }

float CCBPartsGaugeBarSprite::targetFraction() const {
  return m_max > 0 ? static_cast<float>(m_value) / static_cast<float>(m_max) : 0.0f;
}

void CCBPartsGaugeBarSprite::redraw(bool animate, float delay, float seconds) {
  captureFullScale();
  const float target = targetFraction();
  // Compares shares, not values: going from 1/2 to 50/100 draws nothing and leaves a running
  // animation, with its report, in place. The initial -1 matches no share, so the first draw
  // passes.
  if (target == m_drawnTarget) return;
  m_drawnTarget = target;
  // Two scale actions at once would both write the scale. Stopping the old one also drops the
  // report chained to it.
  stopActionByTag(kAnimationTag);
  if (!animate) {
    setScaleX(m_fullScaleX * target);
    return;
  }
  runScale(delay, seconds, nullptr);
}

void CCBPartsGaugeBarSprite::runScale(float delay, float seconds, CCFiniteTimeAction* then) {
  // The current y scale is passed as the target, so only the width changes.
  CCFiniteTimeAction* action = CCScaleTo::create(seconds, m_fullScaleX * m_drawnTarget, getScaleY());
  if (delay > 0.0f) action = CCSequence::createWithTwoActions(CCDelayTime::create(delay), action);
  if (then) action = CCSequence::createWithTwoActions(action, then);
  // The tag goes on the outermost action, the one the node runs; stopActionByTag would not find it
  // on an inner one.
  action->setTag(kAnimationTag);
  runAction(action);
}

// Must run before the bar is first scaled, or a partly filled width would be taken for the full
// one.
void CCBPartsGaugeBarSprite::captureFullScale() {
  // Taken at the first use, after the layout has set the sprite's scale.
  if (m_fullScaleCaptured) return;
  m_fullScaleX = getScaleX();
  m_fullScaleCaptured = true;
}

void CCBPartsGaugeBarSprite::endValueDelay() {
  if (m_delegate) m_delegate->endHpAnimation();
}
