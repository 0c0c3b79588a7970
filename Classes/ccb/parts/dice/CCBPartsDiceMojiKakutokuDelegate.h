// @file What a gain banner reports when its timeline ends.
#pragma once

#include "Classes/ccb/parts/dice/CCBPartsDiceMojiKakutoku.h"

class CCBPartsDiceMojiKakutokuDelegate {
 public:
  virtual ~CCBPartsDiceMojiKakutokuDelegate() = default;
  virtual void endDiceMojiKakutokuAnimation(CCNode* part, CCBPartsDiceMojiKakutoku::eKakutokuType type) = 0;
};
