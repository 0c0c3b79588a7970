// @file A block of wrapped text that scrolls when it does not fit.
#include "Classes/customView/ZvTextView.h"

#include <algorithm>

#include "engine/base/Autoreleased.h"
#include "engine/base/LogGuard.h"
#include "engine/scene/CCLabelTTF.h"

// Measures the wrapped text in setText() and then shows either the bare label or a scroll view
// around it. Colour, alignment, scrolling and touch settings are read during that call, so set
// them beforehand.
ZvTextView* ZvTextView::create() {
  return engine::createAutoreleased<ZvTextView>([](ZvTextView* view) { return view->init(); });
}

bool ZvTextView::init() { return CCNode::init(); }

void ZvTextView::setText(const char* text, const char* fontName, float fontSize) {
  if (!m_hasViewSize) {
    // Without setViewSize() the node's own content size serves as the area.
    m_viewSize = getContentSize();
    m_hasViewSize = m_viewSize.width > 0 && m_viewSize.height > 0;
    if (!m_hasViewSize) engine::assertFailed("first setViewSize");
  }
  removeAllChildren();
  // The old scroll view was among the children just removed, so the pointer must not outlive them.
  m_scrollView = nullptr;
  // Height 0 lets the label grow downwards as far as the wrapped text needs.
  CCLabelTTF* label = CCLabelTTF::create(text ? text : "", fontName, fontSize, CCSize(m_viewSize.width, 0), m_alignment);
  if (!label) return;
  label->setColor(m_color);
  label->setAnchorPoint(CCPointZero);
  const CCSize measured = label->getContentSize();
  if (measured.height <= m_viewSize.height) {
    label->setPosition(CCPoint(0, m_viewSize.height - measured.height - kMargin / 2));
    addChild(label);
    return;
  }
  CCNode* container = CCNode::create();
  // The extra 10 points leave 5 below the label, which sits at y 5, and 5 above it.
  container->setContentSize(CCSize(measured.width, measured.height + kMargin));
  label->setPosition(CCPoint(0, kMargin / 2));
  container->addChild(label);
  m_scrollView = CCScrollView::create(CCSize(std::max(m_viewSize.width, measured.width), m_viewSize.height), container);
  if (!m_scrollView) return;
  m_scrollView->setContentSize(container->getContentSize());
  m_scrollView->setDirection(m_direction);
  m_scrollView->setBounceable(m_bounce);
  m_scrollView->setTouchPriority(m_touchPriority);
  // The lowest offset shows the top of the text: a container 210 high in a view of 100 is moved to
  // y -110. It depends on the content size set above.
  m_scrollView->setContentOffset(m_scrollView->minContainerOffset());
  addChild(m_scrollView);
}
