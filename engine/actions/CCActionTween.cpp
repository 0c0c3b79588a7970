// @file The tween action.
#include "engine/actions/CCActionTween.h"

#include "engine/scene/CCNode.h"

// Interpolates a float between two given ends and pushes each result, with its key, to the target.
// The span is computed when the action starts, so startWithTarget has to run before update. Copies
// and reversed actions carry the key, duration and ends.
CCActionTween* CCActionTween::create(float duration, const char* key, float from, float to) {
  return engine::createAutoreleased<CCActionTween>(
      [&](CCActionTween* a) { return a->initWithDuration(duration, key, from, to); });
}

bool CCActionTween::initWithDuration(float duration, const char* key, float from, float to) {
  CCActionInterval::initWithDuration(duration);
  m_strKey = key ? key : "";
  m_fFrom = from;
  m_fTo = to;
  return true;
}

CCObject* CCActionTween::copyWithZone(CCZone* zone) {
  CCActionTween* copy = engine::copyTarget<CCActionTween>(zone);
  CCZone inner(copy);
  CCActionInterval::copyWithZone(&inner);
  copy->initWithDuration(m_fDuration, m_strKey.c_str(), m_fFrom, m_fTo);
  return copy;
}

void CCActionTween::startWithTarget(CCNode* target) {
  CCActionInterval::startWithTarget(target);
  m_fDelta = m_fTo - m_fFrom;
}

void CCActionTween::update(float time) {
  auto* delegate = dynamic_cast<CCActionTweenDelegate*>(m_pTarget);
  // Counting back from the end gives exactly m_fTo at time 1. From 10 to 30, time 0.25 gives 30 -
  // 20 * 0.75 = 15.
  if (delegate) delegate->updateTweenAction(m_fTo - m_fDelta * (1 - time), m_strKey.c_str());
}

CCActionInterval* CCActionTween::reverse() {
  return CCActionTween::create(m_fDuration, m_strKey.c_str(), m_fTo, m_fFrom);
}
