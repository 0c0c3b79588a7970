// @file An action that moves a progress timer's percentage from one value to another.
#pragma once

#include "engine/actions/CCActionInterval.h"

// The target must be a CCProgressTimer; on any other node the action does nothing.
class CCProgressFromTo : public CCActionInterval {
 public:
  static CCProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
  bool initWithDuration(float duration, float fromPercentage, float toPercentage);

  CCObject* copyWithZone(CCZone* zone) override;
  CCActionInterval* reverse() override;
  void update(float time) override;

 protected:
  float m_fTo { 0 };
  float m_fFrom { 0 };
};
