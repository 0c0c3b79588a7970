// @file The nine-slice gauge bar: shows a value against a maximum as a share of its maximum width.
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite9.h"

#include <algorithm>
#include <cstring>

#include "engine/actions/CCActionInterval.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

namespace {

// Draws a value against a maximum by resizing the nine-slice sprite. The value setters go through
// redraw, which draws at once or starts a tween; the tween calls updateTweenAction at each step,
// and both ways end in drawFraction, where the size is set. m_drawnFraction is the share shown now
// and m_drawnTarget the one being headed for, so they differ while a tween runs. This key marks
// the tween's calls as the bar's own.
constexpr const char* kTweenKey = "fraction";

}  // namespace

CCBPartsGaugeBarSprite9* CCBPartsGaugeBarSprite9::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGaugeBarSprite9>(parent, reader);
}

bool CCBPartsGaugeBarSprite9::init() { return CCScale9Sprite::init(); }

void CCBPartsGaugeBarSprite9::onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

void CCBPartsGaugeBarSprite9::setValueMax(int max, bool animate, float delay) {
  if (max < 0) {
    engine::assertFailed(engine::formatLine("CCBPartsGaugeBarSprite9: maximum %d is below the minimum 0", max));
    return;
  }
  m_max = max;
  m_value = std::min(m_value, m_max);
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite9::setValue(int value, bool animate, float delay) {
  // Clamped to the current maximum, so the maximum has to be set first; until then each value
  // becomes 0.
  m_value = std::max(0, std::min(value, m_max));
  redraw(animate, delay);
}

void CCBPartsGaugeBarSprite9::setMaxSize(const CCSize& size) {
  m_maxSize = size;
  // Set before drawing, or captureMaxSize would overwrite the given size with the sprite's present
  // one.
  m_maxSizeKnown = true;
  drawFraction(m_drawnFraction);
}

void CCBPartsGaugeBarSprite9::setMinSize(const CCSize& size) {
  m_minSize = size;
  // Redraws the share shown now, not the target, so a running tween goes on without a jump.
  drawFraction(m_drawnFraction);
}

const CCSize& CCBPartsGaugeBarSprite9::getMaxSize() {
  captureMaxSize();
  return m_maxSize;
}

void CCBPartsGaugeBarSprite9::updateTweenAction(float value, const char* key) {
  // Compares the text of the key, not its address, and ignores tweens with other keys.
  if (key && std::strcmp(key, kTweenKey) == 0) drawFraction(value);
}

float CCBPartsGaugeBarSprite9::targetFraction() const {
  return m_max > 0 ? static_cast<float>(m_value) / static_cast<float>(m_max) : 0.0f;
}

void CCBPartsGaugeBarSprite9::redraw(bool animate, float delay) {
  const float target = targetFraction();
  // Checked against the target, so repeating a value during its tween does not restart it.
  if (target == m_drawnTarget) return;
  m_drawnTarget = target;
  stopActionByTag(kAnimationTag);
  if (!animate) {
    drawFraction(target);
    return;
  }
  // Starts from the share on screen, so an interrupted change continues from there. A new bar
  // counts as full: its first animated change to 50 of 100 shrinks it from 1 to 0.5.
  CCFiniteTimeAction* tween = CCActionTween::create(kAnimationSeconds, kTweenKey, m_drawnFraction, target);
  CCAction* action = delay > 0.0f ? CCSequence::createWithTwoActions(CCDelayTime::create(delay), tween)
                                  : static_cast<CCAction*>(tween);
  action->setTag(kAnimationTag);
  runAction(action);
}

void CCBPartsGaugeBarSprite9::drawFraction(float fraction) {
  captureMaxSize();
  m_drawnFraction = fraction;
  // With a maximum width of 110 and a minimum of 5.5, a share of 0.5 gives 55, while 0.02 gives
  // 2.2 and is raised to 5.5. The height does not depend on the share.
  const CCSize size(std::max(m_minSize.width, m_maxSize.width * fraction), std::max(m_minSize.height, m_maxSize.height));
  setPreferredSize(size);
}

// Has to come before the first setPreferredSize, after which the sprite's size is a drawn share
// and no longer the layout's.
void CCBPartsGaugeBarSprite9::captureMaxSize() {
  // Taken at the first use, after the layout has sized the sprite.
  if (m_maxSizeKnown) return;
  m_maxSize = getPreferredSize();
  m_maxSizeKnown = true;
}
