// @file What the rolling dice report when their throw timeline ends.
#pragma once

#include "Classes/ccb/parts/dice/animation/CCBPartsDiceMotion.h"

class CCBPartsDiceMotionDelegate {
 public:
  virtual ~CCBPartsDiceMotionDelegate() = default;
  virtual void onDiceMotionEndCallback(CCBPartsDiceMotion::eDiceCountType count, int value) = 0;
};
