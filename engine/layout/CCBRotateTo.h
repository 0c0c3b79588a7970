// @file Rotation for timelines: straight from the current angle to the target, without wrapping.
#pragma once

#include "engine/actions/CCActionInterval.h"

// Unlike CCRotateTo, which takes the shorter way round, this turns through exactly the
// difference of the angles (0 to 720 turns twice), as timelines expect.
class CCBRotateTo : public CCActionInterval {
 public:
  enum class Axis { Both, X, Y };

  static CCBRotateTo* create(float duration, float angle, Axis axis = Axis::Both);
  bool initWithDuration(float duration, float angle, Axis axis);

  CCObject* copyWithZone(CCZone* zone) override;
  void startWithTarget(CCNode* target) override;
  void update(float time) override;

 private:
  float currentAngle() const;

  Axis m_axis { Axis::Both };
  float m_fDstAngle { 0 };
  float m_fStartAngle { 0 };
  float m_fDiffAngle { 0 };
};
