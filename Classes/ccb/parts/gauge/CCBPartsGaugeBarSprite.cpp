// @file The gauge bar sprite: shows a value against a maximum as a share of its full width.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"

#include <algorithm>

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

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
  m_value = std::min(m_value, m_max);
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite::setValue(int value, bool animate, float delay) {
  m_value = std::max(0, std::min(value, m_max));
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite::setValueOver(int value, float seconds) {
  m_value = std::max(0, std::min(value, m_max));
  redraw(true, 0.0f, seconds);
}

float CCBPartsGaugeBarSprite::getGaugeScaleX() {
  captureFullScale();
  return m_fullScaleX == 0.0f ? 0.0f : getScaleX() / m_fullScaleX;
}

float CCBPartsGaugeBarSprite::targetFraction() const {
  return m_max > 0 ? static_cast<float>(m_value) / static_cast<float>(m_max) : 0.0f;
}

void CCBPartsGaugeBarSprite::redraw(bool animate, float delay, float seconds) {
  captureFullScale();
  const float target = targetFraction();
  if (target == m_drawnTarget) return;
  m_drawnTarget = target;
  stopActionByTag(kAnimationTag);
  const float scaleX = m_fullScaleX * target;
  if (!animate) {
    setScaleX(scaleX);
    return;
  }
  CCFiniteTimeAction* scale = CCScaleTo::create(seconds, scaleX, getScaleY());
  CCAction* action = delay > 0.0f ? CCSequence::createWithTwoActions(CCDelayTime::create(delay), scale)
                                  : static_cast<CCAction*>(scale);
  action->setTag(kAnimationTag);
  runAction(action);
}

void CCBPartsGaugeBarSprite::captureFullScale() {
  // Taken at the first use, after the layout has set the sprite's scale.
  if (m_fullScaleCaptured) return;
  m_fullScaleX = getScaleX();
  m_fullScaleCaptured = true;
}
