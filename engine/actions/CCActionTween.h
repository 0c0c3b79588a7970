// @file The tween action: drives a named value of any target that takes tween updates.
#pragma once

#include <string>

#include "engine/actions/CCActionInterval.h"

// Implemented by targets of CCActionTween; `key` names the value being driven.
class CCActionTweenDelegate {
 public:
  virtual ~CCActionTweenDelegate() = default;
  virtual void updateTweenAction(float value, const char* key) = 0;
};

// Moves a value from `from` to `to` over the duration and hands each step's value to the
// target's updateTweenAction. A target that is not a CCActionTweenDelegate is left alone.
class CCActionTween : public CCActionInterval {
 public:
  static CCActionTween* create(float duration, const char* key, float from, float to);
  bool initWithDuration(float duration, const char* key, float from, float to);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;
  CCActionInterval* reverse() override;

 protected:
  std::string m_strKey;
  float m_fFrom { 0 };
  float m_fTo { 0 };
  float m_fDelta { 0 };
};
