// @file A block of wrapped text in a fixed area that scrolls when the text is taller than the area.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "engine/layout/CCNodeLoader.h"
#include "engine/scene/CCNode.h"

class CCLabelTTF;
class CCScrollView;

// The area is the node's content size from its layout. The owner sets the touch priority of the
// scroll view before the text.
class CCBPartsTextView : public CCNode {
 public:
  static constexpr int kScrollViewTag = 100;

  static CCBPartsTextView* create(CCNode* parent, CCBReader* reader);
  bool init() override;
  void onLoadCCB(CCNode* /*parent*/, CCBReader* /*reader*/) {}

  void setTouchPriority(int priority) { m_touchPriority = priority; }
  int getTouchPriority() const { return m_touchPriority; }
  // Lays the text out at the area's width, scrolled to its top; replaces the text shown before.
  void setText(const std::string& text, const char* fontName, float fontSize);

  CCLabelTTF* getLabel() const { return m_label; }
  CCScrollView* getScrollView() const { return m_scrollView; }

 private:
  int m_touchPriority { 0 };
  CCLabelTTF* m_label { nullptr };       // a child of the scroll view's container
  CCScrollView* m_scrollView { nullptr };  // a child
};

class CCBPartsTextViewBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsTextViewBuilderLoader, CCBPartsTextView, CCNodeLoader> {};
