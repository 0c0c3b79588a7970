// @file The layer put over a screen that is being left, so that no touch reaches it any more.
#pragma once

#include "engine/scene/CCLayer.h"

// While in a running scene it is a swallowing targeted handler in front of the popup buttons
// (the popup container-button priority - 10) and claims every touch that begins.
class CCBPartsTouchGuard : public CCLayer {
 public:
  static constexpr int kPriorityOffset = -10;

  static CCBPartsTouchGuard* create();

  bool init() override;
  void registerWithTouchDispatcher() override;
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
};
