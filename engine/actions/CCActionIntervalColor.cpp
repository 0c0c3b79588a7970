// @file Interval actions on a node's visibility, opacity and colour: blink, fades, tints.
#include <algorithm>
#include <cmath>

#include "engine/actions/ActionCalls.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/scene/CCNode.h"

namespace {

// Clamps before the cast, since converting a float outside 0 to 255 to a byte is undefined. The
// cast then drops the fraction, so 127.5 becomes 127.
GLubyte toByte(float value) {
  return static_cast<GLubyte>(std::min(255.0f, std::max(0.0f, value)));
}

GLubyte blend(GLubyte from, GLubyte to, float time) {
  // The byte difference is taken as an int, so it may be negative: from 200 to 100 at time 0.25
  // gives 200 - 25 = 175.
  return toByte(from + (to - from) * time);
}

}  // namespace

// CCBlink

CCBlink* CCBlink::create(float duration, unsigned int blinks) {
  return engine::createAutoreleased<CCBlink>([&](CCBlink* a) { return a->initWithDuration(duration, blinks); });
}

bool CCBlink::initWithDuration(float duration, unsigned int blinks) {
  CCActionInterval::initWithDuration(duration);
  m_nTimes = blinks;
  return true;
}

CCObject* CCBlink::copyWithZone(CCZone* zone) {
  CCBlink* copy = engine::copyTarget<CCBlink>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // The base copy knows nothing of the blink count, so init sets it here. m_bOriginalState is left
  // out because startWithTarget() reads it afresh for each run.
  copy->initWithDuration(m_fDuration, m_nTimes);
  return copy;
}

void CCBlink::startWithTarget(CCNode* target) {
  // stop() puts this value back. A second start without a stop() in between could record the
  // hidden half of a blink as the original state.
  m_bOriginalState = target->isVisible();
  CCActionInterval::startWithTarget(target);
}

void CCBlink::stop() {
  // Restored before the base stop(), after which the target can no longer be counted on.
  if (m_pTarget) m_pTarget->setVisible(m_bOriginalState);
  CCActionInterval::stop();
}

void CCBlink::update(float time) {
  // With 0 blinks the slice would be infinite and the node would stay hidden throughout. Once the
  // action is done the visibility is left alone until stop() restores it.
  if (!m_pTarget || m_nTimes == 0 || isDone()) return;
  float slice = 1.0f / m_nTimes;
  float within = std::fmod(time, slice);
  // Each slice hides the node in its first half and shows it in the second. With 2 blinks a slice
  // is 0.5: time 0.6 is 0.1 into it, so hidden; time 0.8 is 0.3 into it, past 0.25, so visible.
  m_pTarget->setVisible(within > slice / 2);
}

CCActionInterval* CCBlink::reverse() {
  return CCBlink::create(m_fDuration, m_nTimes);
}

// CCFadeIn / CCFadeOut / CCFadeTo

CCFadeIn* CCFadeIn::create(float duration) {
  return engine::createAutoreleased<CCFadeIn>([&](CCFadeIn* a) { return a->initWithDuration(duration); });
}

CCObject* CCFadeIn::copyWithZone(CCZone* zone) {
  CCFadeIn* copy = engine::copyTarget<CCFadeIn>(zone);
  CCZone inner(copy);
  // The duration is the only setting of this action, so the base copy has to carry it; no init
  // call follows.
  CCActionInterval::copyWithZone(&inner);
  return copy;
}

void CCFadeIn::update(float time) {
  // The node's own opacity is not read: a node at 100 drops to 0 on the first step, which gets
  // time 0, and then rises.
  if (m_pTarget) engine::ActionCalls::setOpacity(m_pTarget, toByte(255 * time));
}

CCActionInterval* CCFadeIn::reverse() {
  return CCFadeOut::create(m_fDuration);
}

CCFadeOut* CCFadeOut::create(float duration) {
  return engine::createAutoreleased<CCFadeOut>([&](CCFadeOut* a) { return a->initWithDuration(duration); });
}

CCObject* CCFadeOut::copyWithZone(CCZone* zone) {
  CCFadeOut* copy = engine::copyTarget<CCFadeOut>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  return copy;
}

void CCFadeOut::update(float time) {
  // Starts from 255 whatever the node's opacity was; use CCFadeTo to fade from the current value.
  if (m_pTarget) engine::ActionCalls::setOpacity(m_pTarget, toByte(255 * (1 - time)));
}

CCActionInterval* CCFadeOut::reverse() {
  return CCFadeIn::create(m_fDuration);
}

CCFadeTo* CCFadeTo::create(float duration, GLubyte opacity) {
  return engine::createAutoreleased<CCFadeTo>([&](CCFadeTo* a) { return a->initWithDuration(duration, opacity); });
}

bool CCFadeTo::initWithDuration(float duration, GLubyte opacity) {
  CCActionInterval::initWithDuration(duration);
  m_toOpacity = opacity;
  return true;
}

CCObject* CCFadeTo::copyWithZone(CCZone* zone) {
  CCFadeTo* copy = engine::copyTarget<CCFadeTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_toOpacity);
  return copy;
}

void CCFadeTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // Read at the start rather than at creation, so that in a sequence the fade begins from what the
  // actions before it left.
  m_fromOpacity = target->getOpacity();
}

void CCFadeTo::update(float time) {
  if (m_pTarget) engine::ActionCalls::setOpacity(m_pTarget, blend(m_fromOpacity, m_toOpacity, time));
}

// CCTintTo / CCTintBy

CCTintTo* CCTintTo::create(float duration, GLubyte red, GLubyte green, GLubyte blue) {
  return engine::createAutoreleased<CCTintTo>(
      [&](CCTintTo* a) { return a->initWithDuration(duration, red, green, blue); });
}

bool CCTintTo::initWithDuration(float duration, GLubyte red, GLubyte green, GLubyte blue) {
  CCActionInterval::initWithDuration(duration);
  m_to = ccc3(red, green, blue);
  return true;
}

CCObject* CCTintTo::copyWithZone(CCZone* zone) {
  CCTintTo* copy = engine::copyTarget<CCTintTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_to.r, m_to.g, m_to.b);
  return copy;
}

void CCTintTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  // The starting colour belongs to one run; a copy or a restart reads it again from its own
  // target.
  m_from = target->getColor();
}

void CCTintTo::update(float time) {
  if (!m_pTarget) return;
  // The channels share one time, so all three arrive together, exactly on m_to at time 1.
  m_pTarget->setColor(ccc3(blend(m_from.r, m_to.r, time), blend(m_from.g, m_to.g, time), blend(m_from.b, m_to.b, time)));
}

CCTintBy* CCTintBy::create(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
  return engine::createAutoreleased<CCTintBy>(
      [&](CCTintBy* a) { return a->initWithDuration(duration, deltaRed, deltaGreen, deltaBlue); });
}

bool CCTintBy::initWithDuration(float duration, short deltaRed, short deltaGreen, short deltaBlue) {
  CCActionInterval::initWithDuration(duration);
  m_deltaR = deltaRed;
  m_deltaG = deltaGreen;
  m_deltaB = deltaBlue;
  return true;
}

CCObject* CCTintBy::copyWithZone(CCZone* zone) {
  CCTintBy* copy = engine::copyTarget<CCTintBy>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  // Passes on the deltas only; the m_from values are filled when the copy starts.
  copy->initWithDuration(m_fDuration, m_deltaR, m_deltaG, m_deltaB);
  return copy;
}

void CCTintBy::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  const ccColor3B& color = target->getColor();
  m_fromR = color.r;
  m_fromG = color.g;
  m_fromB = color.b;
}

void CCTintBy::update(float time) {
  if (!m_pTarget) return;
  // Clamped per channel at every update. From 200 with a delta of 100, time 0.5 gives 250, and
  // from 0.55 on the channel stays at 255.
  m_pTarget->setColor(ccc3(toByte(m_fromR + m_deltaR * time), toByte(m_fromG + m_deltaG * time),
                           toByte(m_fromB + m_deltaB * time)));
}

CCActionInterval* CCTintBy::reverse() {
  // Negating a short yields an int, hence the casts. The reverse starts from the colour it finds,
  // so a channel cut off by the clamp does not return to its old value: 200 + 100 stops at 255,
  // and the reverse ends at 155.
  return CCTintBy::create(m_fDuration, static_cast<short>(-m_deltaR), static_cast<short>(-m_deltaG),
                          static_cast<short>(-m_deltaB));
}
