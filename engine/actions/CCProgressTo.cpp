// @file An action that moves a progress timer's percentage from its value at the start to a value.
#include "engine/actions/CCProgressTo.h"

#include "engine/scene/CCProgressTimer.h"

// Moves a progress timer linearly from the percentage it has at the start to a given end.
// startWithTarget reads that percentage, so it has to run before update, and a copy takes over
// just the duration and the end.
CCProgressTo* CCProgressTo::create(float duration, float percent) {
  return engine::createAutoreleased<CCProgressTo>(
      [&](CCProgressTo* a) { return a->initWithDuration(duration, percent); });
}

bool CCProgressTo::initWithDuration(float duration, float percent) {
  if (!CCActionInterval::initWithDuration(duration)) return false;
  m_fTo = percent;
  return true;
}

CCObject* CCProgressTo::copyWithZone(CCZone* zone) {
  CCProgressTo* copy = engine::copyTarget<CCProgressTo>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_fTo);
  return copy;
}

void CCProgressTo::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  auto* timer = dynamic_cast<CCProgressTimer*>(target);
  m_fFrom = timer ? timer->getPercentage() : 0;
  if (m_fFrom == 100) m_fFrom = 0;
}

void CCProgressTo::update(float time) {
  // With a start of 40 and an end of 90, time 0.5 gives 40 + 50 * 0.5 = 65.
  if (auto* timer = dynamic_cast<CCProgressTimer*>(m_pTarget)) timer->setPercentage(m_fFrom + (m_fTo - m_fFrom) * time);
}
