// @file A scroll view kept inside its bounds, recording where the current touch began and whether it moved.
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouch.h"

CCBPartsScrollTemplateView* CCBPartsScrollTemplateView::create(CCNode* /*parent*/, CCBReader* /*reader*/) {
  return engine::createAutoreleased<CCBPartsScrollTemplateView>(
      [](CCBPartsScrollTemplateView* view) { return view->init(); });
}

CCBPartsScrollTemplateView* CCBPartsScrollTemplateView::create(CCSize viewSize, CCNode* container) {
  return engine::createAutoreleased<CCBPartsScrollTemplateView>(
      [&](CCBPartsScrollTemplateView* view) { return view->initWithViewSize(viewSize, container); });
}

void CCBPartsScrollTemplateView::onEnter() {
  CCScrollView::onEnter();
  updateRangePoint();
}

void CCBPartsScrollTemplateView::setContentOffset(CCPoint offset, bool animated) {
  if (animated) return setContentOffsetInDuration(offset, kAnimatedDuration);
  const CCPoint low = minContainerOffset();
  const CCPoint high = maxContainerOffset();
  if (!isBounceable()) {
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    offset.y = std::max(low.y, std::min(high.y, offset.y));
  }
  if (m_keepAboveMinimum) {
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    offset.y = std::max(low.y, offset.y);
  }
  getContainer()->setPosition(offset);
  if (getDelegate()) getDelegate()->scrollViewDidScroll(this);
}

void CCBPartsScrollTemplateView::updateRangePoint() {
  CCNode* parent = getParent();
  if (!parent) return;
  const CCSize& area = parent->getContentSize();
  const float y = getPositionY();
  const float h = getViewSize().height;
  setRange(CCPoint(0, area.height - y - kRangeMargin - h), CCPoint(area.width, area.height - y - kRangeMargin));
}

void CCBPartsScrollTemplateView::setRange(const CCPoint& topLeft, const CCPoint& bottomRight) {
  m_rangeTopLeft = topLeft;
  m_rangeBottomRight = bottomRight;
}

bool CCBPartsScrollTemplateView::strictlyInside(const CCPoint& point, const CCPoint& topLeft,
                                                const CCPoint& bottomRight) {
  return point.x > topLeft.x && point.x < bottomRight.x && point.y > topLeft.y && point.y < bottomRight.y;
}

bool CCBPartsScrollTemplateView::movedBeyondThreshold(const CCPoint& start, const CCPoint& point) {
  return std::fabs(point.x - start.x) > kMoveThreshold || std::fabs(point.y - start.y) > kMoveThreshold;
}

bool CCBPartsScrollTemplateView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  m_beganInside = strictlyInside(touch->getLocationInView(), m_rangeTopLeft, m_rangeBottomRight);
  m_moved = false;
  m_startPoint = convertTouchToNodeSpaceAR(touch);
  return CCScrollView::ccTouchBegan(touch, event);
}

void CCBPartsScrollTemplateView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
  if (movedBeyondThreshold(m_startPoint, convertTouchToNodeSpaceAR(touch))) m_moved = true;
  CCScrollView::ccTouchMoved(touch, event);
}
