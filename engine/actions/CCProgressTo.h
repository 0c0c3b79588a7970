// @file An action that moves a progress timer's percentage from its value at the start to a value.
#pragma once

#include "engine/actions/CCActionInterval.h"

// The target must be a CCProgressTimer; on any other node the action does nothing.
class CCProgressTo : public CCActionInterval {
 public:
  static CCProgressTo* create(float duration, float percent);
  bool initWithDuration(float duration, float percent);

  CCObject* copyWithZone(CCZone* zone) override;
  // A timer already at 100 starts again from 0, so that repeating a progress works.
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 protected:
  float m_fTo { 0 };
  float m_fFrom { 0 };
};
