// @file An action that moves a progress timer's percentage from one value to another.
#include "engine/actions/CCProgressFromTo.h"

#include "engine/scene/CCProgressTimer.h"

// Sets a progress timer's percentage by linear interpolation between two ends given up front, so
// the timer's own value at the start plays no part.
CCProgressFromTo* CCProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
  return engine::createAutoreleased<CCProgressFromTo>(
      [&](CCProgressFromTo* a) { return a->initWithDuration(duration, fromPercentage, toPercentage); });
}

bool CCProgressFromTo::initWithDuration(float duration, float fromPercentage, float toPercentage) {
  if (!CCActionInterval::initWithDuration(duration)) return false;
  m_fFrom = fromPercentage;
  m_fTo = toPercentage;
  return true;
}

CCObject* CCProgressFromTo::copyWithZone(CCZone* zone) {
  CCProgressFromTo* copy = engine::copyTarget<CCProgressFromTo>(zone);
  CCZone inner(copy);
  // The base class fills the object held by inner, so its state lands in this copy instead of a
  // second one.
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fFrom, m_fTo);
  return copy;
}

CCActionInterval* CCProgressFromTo::reverse() {
  return create(m_fDuration, m_fTo, m_fFrom);
}

void CCProgressFromTo::update(float time) {
  // From 20 to 80, time 0.25 gives 20 + 60 * 0.25 = 35.
  if (auto* timer = dynamic_cast<CCProgressTimer*>(m_pTarget)) timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}
