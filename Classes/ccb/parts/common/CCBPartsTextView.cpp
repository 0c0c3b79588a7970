// @file A block of wrapped text in a fixed area that scrolls when it does not fit.
#include "Classes/ccb/parts/common/CCBPartsTextView.h"

#include <algorithm>

#include "engine/scene/CCLabelTTF.h"
#include "engine/ui/CCScrollView.h"

// Shows text through a label inside a content node inside a scroll view, all built afresh by each
// setText call. The touch priority is read only during that call, so a later setTouchPriority
// takes effect with the next text.
CCBPartsTextView* CCBPartsTextView::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsTextView>(parent, reader);
}

bool CCBPartsTextView::init() { return CCNode::init(); }

void CCBPartsTextView::setText(const std::string& text, const char* fontName, float fontSize) {
  if (m_scrollView) removeChild(m_scrollView, true);
  const CCSize area = getContentSize();
  // Height 0 leaves the label free to grow with the wrapped lines; its resulting height drives the
  // layout below.
  m_label = CCLabelTTF::create(text.c_str(), fontName ? fontName : "", fontSize, CCSize(area.width, 0),
                               kCCTextAlignmentLeft);
  m_label->setAnchorPoint(CCPoint(0, 0));
  const float textHeight = m_label->getContentSize().height;
  CCNode* content = CCNode::create();
  content->setContentSize(CCSize(area.width, std::max(textHeight, area.height)));
  // Short texts start at the top of the area.
  m_label->setPosition(CCPoint(0, content->getContentSize().height - textHeight));
  content->addChild(m_label);
  m_scrollView = CCScrollView::create(area, content);
  m_scrollView->setDirection(kCCScrollViewDirectionVertical);
  m_scrollView->setBounceable(false);
  m_scrollView->setTouchPriority(m_touchPriority);
  // Offsets count from the bottom: content 250 high in an area of 100 needs -150 to show its top.
  // A text 40 high gets content of 100, offset 0 and no touch.
  m_scrollView->setContentOffset(CCPoint(0, area.height - content->getContentSize().height), false);
  m_scrollView->setTouchEnabled(textHeight > area.height);
  addChild(m_scrollView, 0, kScrollViewTag);
}
