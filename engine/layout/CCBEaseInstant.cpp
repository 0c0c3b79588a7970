// @file The "instant" easing of timelines.
#include "engine/layout/CCBEaseInstant.h"

// Wraps an action so that any time from 0 up drives it straight to its end, and a negative time to
// its start; create() returns an autoreleased object.
CCBEaseInstant* CCBEaseInstant::create(CCActionInterval* action) {
  auto* ease = new CCBEaseInstant();
  ease->initWithAction(action);
  ease->autorelease();
  return ease;
}

CCObject* CCBEaseInstant::copyWithZone(CCZone* zone) {
  CCBEaseInstant* copy = engine::copyTarget<CCBEaseInstant>(zone);
  CCZone inner(copy);
  CCActionEase::copyWithZone(&inner);
  return copy;
}

void CCBEaseInstant::update(float time) {
  if (m_pInner) m_pInner->update(time < 0 ? 0.0f : 1.0f);
}
