// @file A scroll view kept inside its bounds, recording where the current touch began and whether it moved.
#include "Classes/ccb/parts/scroll/CCBPartsScrollTemplateView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouch.h"

// Extends the scroll view with bounded offsets, a record of the current touch and a vertical stack
// of children. Entering the scene derives the touch window from the parent; each touch start then
// resets the flags that cells read, and moves can only set the moved flag. Stacking has two
// stages: pushChild and changeCellHeight record band heights, and updateView turns them into
// positions and a content size.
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
    // The outer max lets the minimum win when the content is shorter than the view. With a view of
    // 400 and content of 300, low is 100 and high is 0, so y is 100 whatever was asked.
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    offset.y = std::max(low.y, std::min(high.y, offset.y));
  }
  if (m_keepAboveMinimum) {
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    // No upper limit on y here: with low at -600, a bouncing view turns -700 into -600 but leaves
    // 50 as it is.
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
  // Turns the upward layout y into downward screen y. With a parent 960 high, the view at y 100
  // and 600 tall, the window runs from 210 to 810. Call this again after moving or resizing the
  // view; entry overwrites an earlier setRange.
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
  // Each axis is tested alone and must exceed 10: a move of (9, 9) does not count, nor does
  // exactly 10, but (11, 0) does.
  return std::fabs(point.x - start.x) > kMoveThreshold || std::fabs(point.y - start.y) > kMoveThreshold;
}

bool CCBPartsScrollTemplateView::ccTouchBegan(CCTouch* touch, CCEvent* event) {
  m_beganInside = strictlyInside(touch->getLocationInView(), m_rangeTopLeft, m_rangeBottomRight);
  m_moved = false;
  // Measured in the view's own space, not the container's, so scrolling the content does not shift
  // the start point.
  m_startPoint = convertTouchToNodeSpaceAR(touch);
  return CCScrollView::ccTouchBegan(touch, event);
}

void CCBPartsScrollTemplateView::ccTouchMoved(CCTouch* touch, CCEvent* event) {
  // Stays set even if the finger returns to its start; only the next ccTouchBegan clears it.
  if (movedBeyondThreshold(m_startPoint, convertTouchToNodeSpaceAR(touch))) m_moved = true;
  CCScrollView::ccTouchMoved(touch, event);
}

void CCBPartsScrollTemplateView::pushChild(CCNode* node, float height) {
  if (!node) return;
  for (const auto& band : m_stack) {
    if (band.first.get() == node) return;
  }
  // The stack retains the node before it is detached below, so leaving its old parent cannot
  // destroy it. Detaching without cleanup keeps its actions and schedules.
  m_stack.emplace_back(engine::RetainPtr<CCNode>(node), height);
  if (node->getParent() != getContainer()) {
    if (node->getParent()) node->removeFromParentAndCleanup(false);
    addChild(node);
  }
}

bool CCBPartsScrollTemplateView::changeCellHeight(CCNode* node, float height) {
  for (auto& band : m_stack) {
    if (band.first.get() != node) continue;
    band.second = height;
    return true;
  }
  return false;
}

float CCBPartsScrollTemplateView::getStackHeight() const {
  float total = 0;
  for (const auto& band : m_stack) total += band.second;
  return total;
}

void CCBPartsScrollTemplateView::updateView() {
  if (m_stack.empty() || !getContainer()) return;
  const float viewHeight = getViewSize().height;
  const float oldHeight = getContainer()->getContentSize().height;
  // Must be read before the content size changes. With a view of 400, content of 1000 and offset
  // -500, 100 points are past the top; if the content grows to 1200, the offset becomes 100 + 400
  // - 1200 = -700.
  const float scrolledPastTop = m_stackLaidOut ? getContentOffset().y + oldHeight - viewHeight : 0;
  const float height = std::max(getStackHeight(), viewHeight);
  setContentSize(CCSize(getContainer()->getContentSize().width, height));
  float top = height;
  for (const auto& band : m_stack) {
    top -= band.second;
    CCNode* node = band.first.get();
    // Position refers to the anchor, so its height is added to put the bottom edge on the band's
    // bottom: a band bottom at 900 and an anchor 40 points up give 940.
    const float anchorY = node->isIgnoreAnchorPointForPosition() ? 0 : node->getAnchorPointInPoints().y;
    node->setPositionY(top + anchorY);
  }
  m_stackLaidOut = true;
  const CCPoint low = minContainerOffset();
  const CCPoint high = maxContainerOffset();
  const float y = std::max(low.y, std::min(high.y, scrolledPastTop + viewHeight - height));
  getContainer()->setPosition(CCPoint(getContentOffset().x, y));
}
