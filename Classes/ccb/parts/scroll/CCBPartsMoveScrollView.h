// @file The bounded drag scroll view made in code, which takes touches only once it is enabled.
#pragma once

#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"

class CCBPartsMoveScrollView : public CCBPartsScrollTemplateView {
 public:
  // A view of `viewSize` around `container` (autoreleased); null when it cannot be set up.
  static CCBPartsMoveScrollView* create(CCSize viewSize, CCNode* container);

  void setEnabled(bool enabled) { m_enabled = enabled; }
  bool isEnabled() const { return m_enabled; }

  // Refused until enabled.
  bool ccTouchBegan(CCTouch* touch, CCEvent* event) override;
  void ccTouchMoved(CCTouch* touch, CCEvent* event) override;

 private:
  bool m_enabled { false };
};
