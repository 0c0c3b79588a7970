// @file A block of wrapped text in a fixed area that scrolls vertically when it does not fit.
#pragma once

#include "engine/base/ccTypes.h"
#include "engine/scene/CCNode.h"
#include "engine/ui/CCScrollView.h"

class ZvTextView : public CCNode {
 public:
  static constexpr float kMargin = 10;

  static ZvTextView* create();
  bool init() override;

  // Replaces what is shown: the label alone, top-aligned 5 points from the top, or inside a
  // vertical scroll view scrolled to its first line when it is taller than the view.
  void setText(const char* text, const char* fontName, float fontSize);

  void setViewSize(const CCSize& size) { m_viewSize = size; m_hasViewSize = true; }
  void setTouchPriority(int priority) { m_touchPriority = priority; }
  void setHorizontalAlignment(CCTextAlignment alignment) { m_alignment = alignment; }
  void setScrollDirection(CCScrollViewDirection direction) { m_direction = direction; }
  void setBounce(bool bounce) { m_bounce = bounce; }
  void setTextColor(const ccColor3B& color) { m_color = color; }
  // The scroll view made by the last text, or null when it fit.
  CCScrollView* getScrollView() const { return m_scrollView; }

 private:
  CCSize m_viewSize;
  bool m_hasViewSize { false };
  int m_touchPriority { 0 };
  CCTextAlignment m_alignment { kCCTextAlignmentLeft };
  CCScrollViewDirection m_direction { kCCScrollViewDirectionVertical };
  bool m_bounce { false };
  ccColor3B m_color { 41, 38, 31 };
  CCScrollView* m_scrollView { nullptr };  // a child
};
