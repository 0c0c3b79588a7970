// @file A scrolling viewport over a container node.
#include "engine/ui/CCScrollView.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>

#include "engine/actions/CCActionInstant.h"
#include "engine/actions/CCActionInterval.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/Renderer.h"

namespace {

// Turns touches into movement and scaling of one container node, whose position is the scroll
// offset, and clips drawing to the view. One finger drags and two zoom; lifting the last finger
// after a drag starts a per-frame glide, which slows down and then animates the container back
// into range. Immediate moves go through setContentOffset, which tells the delegate, while
// animated ones run as an action on the container with a scheduled method reporting each frame.
// Content size and added children belong to the container, whereas the view size is kept
// separately. initWithViewSize must run before the other calls, since most of them use the
// container directly.
CCPoint midpoint(const CCPoint& a, const CCPoint& b) { return CCPoint((a.x + b.x) / 2, (a.y + b.y) / 2); }

// The node's own flag says nothing about a hidden parent, so the whole chain up to the root is
// checked before a touch is accepted.
bool visibleWithAncestors(const CCNode* node) {
  for (; node; node = node->getParent()) {
    if (!node->isVisible()) return false;
  }
  return true;
}

}  // namespace

CCScrollView::CCScrollView() = default;

CCScrollView::~CCScrollView() {
  // Only the touch list is released. The container is held as a child of this layer and goes with
  // the other children.
  CC_SAFE_RELEASE(m_pTouches);
}

CCScrollView* CCScrollView::create() {
  auto* view = new CCScrollView();
  if (!view->init()) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

CCScrollView* CCScrollView::create(CCSize size, CCNode* container) {
  auto* view = new CCScrollView();
  if (!view->initWithViewSize(size, container)) {
    delete view;
    return nullptr;
  }
  view->autorelease();
  return view;
}

bool CCScrollView::init() { return initWithViewSize(CCSize(200, 200), nullptr); }

bool CCScrollView::initWithViewSize(CCSize size, CCNode* container) {
  if (!CCLayer::init()) return false;
  if (!container) {
    // The offset arithmetic treats the container's position as its bottom-left corner, so a
    // container made here gets a zero anchor that is honoured for positioning.
    container = CCLayer::create();
    container->ignoreAnchorPointForPosition(false);
    container->setAnchorPoint(CCPointZero);
  }
  m_pContainer = container;
  setViewSize(size);
  // One-by-one mode matches the single-touch handlers below. The two-finger state is gathered in
  // m_pTouches from separate calls.
  setTouchMode(kCCTouchesOneByOne);
  setTouchEnabled(true);
  if (!m_pTouches) m_pTouches = new CCArray();
  m_pContainer->setPosition(CCPointZero);
  CCLayer::addChild(m_pContainer, 0, m_pContainer->getTag());
  return true;
}

void CCScrollView::registerWithTouchDispatcher() {
  // The last argument leaves touches unswallowed, so targets behind the view can receive the same
  // touch, for example a button inside the content.
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

// ---- offsets ----

CCPoint CCScrollView::getContentOffset() { return m_pContainer->getPosition(); }

void CCScrollView::setContentOffset(CCPoint offset, bool animated) {
  if (animated) return setContentOffsetInDuration(offset, kBounceDuration);
  // Without bounce the offset is held to the range at once. With bounce it may overshoot, and
  // relocateContainer brings it back later. The animated path above goes to the offset as given.
  if (!m_bBounceable) {
    CCPoint low = minContainerOffset();
    CCPoint high = maxContainerOffset();
    offset.x = std::max(low.x, std::min(high.x, offset.x));
    offset.y = std::max(low.y, std::min(high.y, offset.y));
  }
  m_pContainer->setPosition(offset);
  if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::setContentOffsetInDuration(CCPoint offset, float duration) {
  CCFiniteTimeAction* scroll = CCMoveTo::create(duration, offset);
  // The callback runs after the move completes and ends the per-frame reports. The tag lets
  // stopBounce find the sequence and stop it early.
  CCFiniteTimeAction* expire = CCCallFuncN::create(this, callfuncN_selector(&CCScrollView::stoppedAnimatedScroll));
  CCAction* move = CCSequence::createWithTwoActions(scroll, expire);
  move->setTag(kAnimatedScrollTag);
  m_pContainer->runAction(move);
  // The action moves the container without passing through setContentOffset, so the delegate would
  // hear nothing during the animation without this schedule.
  schedule(schedule_selector(&CCScrollView::performedAnimatedScroll));
}

void CCScrollView::performedAnimatedScroll(float /*dt*/) {
  // During a drag ccTouchMoved already reports through setContentOffset, so these reports end.
  if (m_bDragging) {
    unschedule(schedule_selector(&CCScrollView::performedAnimatedScroll));
    return;
  }
  if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

void CCScrollView::stoppedAnimatedScroll(CCNode* /*node*/) {
  unschedule(schedule_selector(&CCScrollView::performedAnimatedScroll));
  if (m_pDelegate) m_pDelegate->scrollViewDidScroll(this);
}

CCPoint CCScrollView::minContainerOffset() {
  // With a 200 wide view and 500 wide content the lowest offset is -300, and at scale 2 it is
  // -800. Content narrower than the view gives a positive value: 100 wide content gives 100.
  const CCSize& size = m_pContainer->getContentSize();
  return CCPoint(m_tViewSize.width - size.width * m_pContainer->getScaleX(),
                 m_tViewSize.height - size.height * m_pContainer->getScaleY());
}

CCPoint CCScrollView::maxContainerOffset() { return CCPointZero; }

void CCScrollView::relocateContainer(bool animated) {
  CCPoint old = m_pContainer->getPosition();
  CCPoint low = minContainerOffset();
  CCPoint high = maxContainerOffset();
  float x = old.x;
  float y = old.y;
  if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionHorizontal) {
    // The order of min and max decides what happens when the content is smaller than the view and
    // low exceeds high. Here high wins, so x becomes 0 and the content sits at the left; for y low
    // wins. With a 200 by 200 view and 100 by 100 content the result is (0, 100).
    x = std::min(std::max(x, low.x), high.x);
  }
  // Content shorter than the view rests at its top.
  if (m_eDirection == kCCScrollViewDirectionBoth || m_eDirection == kCCScrollViewDirectionVertical) {
    y = std::max(std::min(y, high.y), low.y);
  }
  // A container already in range causes no animation and no delegate call.
  if (x != old.x || y != old.y) setContentOffset(CCPoint(x, y), animated);
}

void CCScrollView::updateInset() {
  if (!m_pContainer) return;
  CCPoint high = maxContainerOffset();
  CCPoint low = minContainerOffset();
  // These limits lie outside the normal offsets by a share of the view size. They bound how far a
  // bounceable view may glide past its content.
  m_fMaxInset = CCPoint(high.x + m_tViewSize.width * kInsetRatio, high.y + m_tViewSize.height * kInsetRatio);
  m_fMinInset = CCPoint(low.x - m_tViewSize.width * kInsetRatio, low.y - m_tViewSize.height * kInsetRatio);
}

void CCScrollView::stopDeceleration() {
  unschedule(schedule_selector(&CCScrollView::deaccelerateScrolling));
}

void CCScrollView::stopBounce() {
  stopDeceleration();
  // Stopping the sequence also drops its final callback, so the per-frame reports have to be
  // unscheduled here.
  m_pContainer->stopActionByTag(kAnimatedScrollTag);
  unschedule(schedule_selector(&CCScrollView::performedAnimatedScroll));
}

void CCScrollView::deaccelerateScrolling(float /*dt*/) {
  // A new finger takes over from the glide, so the two never move the container in the same frame.
  if (m_bDragging) {
    stopDeceleration();
    return;
  }
  m_pContainer->setPosition(m_pContainer->getPosition() + m_tScrollDistance);
  // A bounceable view may glide into the extra inset, while a fixed one stops at the content edge.
  CCPoint high = m_bBounceable ? m_fMaxInset : maxContainerOffset();
  CCPoint low = m_bBounceable ? m_fMinInset : minContainerOffset();
  CCPoint position = m_pContainer->getPosition();
  float x = std::max(std::min(position.x, high.x), low.x);
  float y = std::max(std::min(position.y, high.y), low.y);
  m_tScrollDistance = (m_tScrollDistance - CCPoint(x - position.x, y - position.y)) * kDecelerationRate;
  setContentOffset(CCPoint(x, y));

  bool slow = std::fabs(m_tScrollDistance.x) <= kDecelerationStop && std::fabs(m_tScrollDistance.y) <= kDecelerationStop;
  bool atEdge = x == high.x || x == low.x || y == high.y || y == low.y;
  // The glide ends when both axes are slow or when a limit is reached. relocateContainer then
  // animates any overshoot back into the normal range and does nothing if there is none.
  if (slow || atEdge) {
    stopDeceleration();
    relocateContainer(true);
  }
}

// ---- zoom ----

float CCScrollView::getZoomScale() { return m_pContainer->getScale(); }

void CCScrollView::setZoomScale(float scale) {
  if (m_pContainer->getScale() == scale) return;
  // A length of 0, which a first finger sets in ccTouchBegan, means no pinch, and the zoom is then
  // centred on the view.
  CCPoint centre = m_fTouchLength == 0 ? convertToWorldSpace(CCPoint(m_tViewSize.width / 2, m_tViewSize.height / 2))
                                       : m_tTouchPoint;
  // The content point under the centre is noted before the scale changes, and the container is
  // then shifted to bring it back. With a 200 wide view at the world origin, offset 0 and scale 1
  // to 2, content point 100 moves to 200, so the shift is -100.
  CCPoint oldCentre = m_pContainer->convertToNodeSpace(centre);
  m_pContainer->setScale(std::max(m_fMinScale, std::min(m_fMaxScale, scale)));
  CCPoint newCentre = m_pContainer->convertToWorldSpace(oldCentre);
  CCPoint offset = centre - newCentre;
  // The delegate hears of the zoom before the shift is applied; setContentOffset then reports the
  // scroll as a second call.
  if (m_pDelegate) m_pDelegate->scrollViewDidZoom(this);
  setContentOffset(m_pContainer->getPosition() + offset);
}

void CCScrollView::setZoomScale(float scale, bool animated) {
  if (animated) return setZoomScaleInDuration(scale, kBounceDuration);
  setZoomScale(scale);
}

void CCScrollView::setZoomScaleInDuration(float scale, float duration) {
  if (duration <= 0) return setZoomScale(scale);
  if (m_pContainer->getScale() == scale) return;
  // The tween runs on the view, not the container, because its steps arrive in updateTweenAction.
  // Each step therefore gets the same limits and centring as a direct zoom.
  runAction(CCActionTween::create(duration, "zoomScale", m_pContainer->getScale(), scale));
}

void CCScrollView::updateTweenAction(float value, const char* key) {
  if (key && std::string(key) == "zoomScale") setZoomScale(value);
}

void CCScrollView::setMinScale(float scale) {
  m_fMinScale = scale;
  // The limit set last wins and pulls the other along, so the clamp in setZoomScale never sees a
  // minimum above the maximum. With a maximum of 2, setting the minimum to 3 makes both 3. The
  // current scale is not touched.
  if (m_fMaxScale < m_fMinScale) m_fMaxScale = m_fMinScale;
}

void CCScrollView::setMaxScale(float scale) {
  m_fMaxScale = scale;
  if (m_fMinScale > m_fMaxScale) m_fMinScale = m_fMaxScale;
}

// ---- container and sizes ----

void CCScrollView::setViewSize(CCSize size) {
  m_tViewSize = size;
  CCNode::setContentSize(size);
}

void CCScrollView::setContainer(CCNode* container) {
  // Passing the current container again must do nothing, since the next step would remove it and
  // could free it before it is added back.
  if (!container || container == m_pContainer) return;
  removeAllChildrenWithCleanup(true);
  m_pContainer = container;
  m_pContainer->ignoreAnchorPointForPosition(false);
  m_pContainer->setAnchorPoint(CCPointZero);
  // The base class method is used because this class's own addChild sends children into the
  // container.
  CCLayer::addChild(m_pContainer, 0, m_pContainer->getTag());
  setViewSize(m_tViewSize);
}

void CCScrollView::setContentSize(const CCSize& size) {
  // Before the container exists, a size can only go to the view itself. Afterwards it means the
  // scrollable content, and setViewSize calls the CCNode method to get past this redirection.
  if (!m_pContainer) return CCNode::setContentSize(size);
  m_pContainer->setContentSize(size);
  updateInset();
}

const CCSize& CCScrollView::getContentSize() const {
  return m_pContainer ? m_pContainer->getContentSize() : CCNode::getContentSize();
}

void CCScrollView::addChild(CCNode* child, int zOrder, int tag) {
  if (!child) return;
  // The container itself has to become a child of the layer. Sent on like other nodes, it would be
  // added to itself.
  if (!m_pContainer || child == m_pContainer) return CCLayer::addChild(child, zOrder, tag);
  child->ignoreAnchorPointForPosition(false);
  child->setAnchorPoint(CCPointZero);
  m_pContainer->addChild(child, zOrder, tag);
}

bool CCScrollView::isNodeVisible(CCNode* node) {
  CCPoint offset = getContentOffset();
  float scale = getZoomScale();
  if (scale == 0) return false;
  // The view is converted into the container's space, where the bounding boxes of its direct
  // children are given. With offset -100, scale 2 and a 200 wide view, the visible part starts at
  // 50 and is 100 wide.
  CCRect view(-offset.x / scale, -offset.y / scale, m_tViewSize.width / scale, m_tViewSize.height / scale);
  return view.intersectsRect(node->boundingBox());
}

void CCScrollView::pause(CCObject* /*sender*/) {
  m_pContainer->pauseSchedulerAndActions();
  // This goes one level down, to the container's direct children. The list may be null when
  // nothing has been added.
  if (CCArray* children = m_pContainer->getChildren()) {
    for (CCObject* child : *children) static_cast<CCNode*>(child)->pauseSchedulerAndActions();
  }
}

void CCScrollView::resume(CCObject* /*sender*/) {
  if (CCArray* children = m_pContainer->getChildren()) {
    for (CCObject* child : *children) static_cast<CCNode*>(child)->resumeSchedulerAndActions();
  }
  m_pContainer->resumeSchedulerAndActions();
}

CCRect CCScrollView::getViewRect() {
  CCPoint origin = convertToWorldSpace(CCPointZero);
  float scaleX = getScaleX();
  float scaleY = getScaleY();
  // The scales of all ancestors are multiplied to get the size in world space. Rotation is not
  // taken into account, so the result is an upright rectangle.
  for (CCNode* node = getParent(); node; node = node->getParent()) {
    scaleX *= node->getScaleX();
    scaleY *= node->getScaleY();
  }
  // A mirrored view still covers a rectangle that grows to the right and up.
  if (scaleX < 0) {
    // With origin 300, width 200 and scale -1, the left edge becomes 100 and the width stays 200.
    origin.x += m_tViewSize.width * scaleX;
    scaleX = -scaleX;
  }
  if (scaleY < 0) {
    origin.y += m_tViewSize.height * scaleY;
    scaleY = -scaleY;
  }
  return CCRect(origin.x, origin.y, m_tViewSize.width * scaleX, m_tViewSize.height * scaleY);
}

// ---- drawing ----

void CCScrollView::visit() {
  if (!isVisible()) return;
  CCEGLView* view = CCDirector::sharedDirector()->getOpenGLView();
  bool clip = m_bClippingToBounds && view;
  bool parentScissor = false;
  CCRect parentRect;
  if (clip) {
    // The state is read before this view sets its own rectangle, because it is needed again after
    // the children are drawn.
    parentScissor = view->isScissorEnabled();
    parentRect = view->getScissorRect();
    CCRect frame = getViewRect();
    // Inside another clipped view, show only what both let through.
    if (parentScissor && frame.intersectsRect(parentRect)) {
      float x = std::max(frame.getMinX(), parentRect.getMinX());
      float y = std::max(frame.getMinY(), parentRect.getMinY());
      float right = std::min(frame.getMaxX(), parentRect.getMaxX());
      float top = std::min(frame.getMaxY(), parentRect.getMaxY());
      frame = CCRect(x, y, right - x, top - y);
    }
    if (engine::Renderer::current()) glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(frame.origin.x, frame.origin.y, frame.size.width, frame.size.height);
  }
  CCLayer::visit();
  if (!clip) return;
  // A clipped parent may still have siblings to draw, so its rectangle is put back. The scissor
  // test is switched off only when no outer clip was active.
  if (parentScissor) {
    view->setScissorInPoints(parentRect.origin.x, parentRect.origin.y, parentRect.size.width, parentRect.size.height);
  } else if (engine::Renderer::current()) {
    glDisable(GL_SCISSOR_TEST);
  }
}

// ---- touches ----

bool CCScrollView::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!visibleWithAncestors(this)) return false;
  CCRect frame = getViewRect();
  // Once a drag has passed its threshold, further fingers are refused, so a running drag cannot
  // turn into a zoom.
  if (m_pTouches->count() > 2 || m_bTouchMoved || !frame.containsPoint(touch->getLocation())) return false;
  if (!m_pTouches->containsObject(touch)) m_pTouches->addObject(touch);
  if (m_pTouches->count() == 1) {
    m_tTouchPoint = convertTouchToNodeSpace(touch);
    m_bTouchMoved = false;
    // Setting this flag also halts a glide still in progress, at its next update.
    m_bDragging = true;
    m_tScrollDistance = CCPointZero;
    m_fTouchLength = 0;
  } else if (m_pTouches->count() == 2) {
    auto* first = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
    auto* second = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
    m_tTouchPoint = midpoint(m_pContainer->convertTouchToNodeSpace(first), m_pContainer->convertTouchToNodeSpace(second));
    m_fTouchLength = m_pContainer->convertTouchToNodeSpace(first).getDistance(m_pContainer->convertTouchToNodeSpace(second));
    // Clearing the flag sends later moves to the zoom branch. It stays cleared when one of the two
    // fingers lifts, so the remaining finger does not start dragging.
    m_bDragging = false;
  }
  return true;
}

void CCScrollView::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible() || !m_pTouches->containsObject(touch)) return;
  if (m_pTouches->count() == 1 && m_bDragging) {
    CCRect frame = getViewRect();
    CCPoint point = convertTouchToNodeSpace(touch);
    CCPoint move = point - m_tTouchPoint;
    float distance = m_eDirection == kCCScrollViewDirectionVertical     ? move.y
                     : m_eDirection == kCCScrollViewDirectionHorizontal ? move.x
                                                                        : move.getLength();
    // m_tTouchPoint is not updated below the threshold, so slow movement adds up from the starting
    // point. In a vertical or horizontal view only movement along that axis counts.
    if (!m_bTouchMoved && std::fabs(distance) < kMoveThreshold) return;
    // The move that passes the threshold only starts the drag.
    if (!m_bTouchMoved) move = CCPointZero;
    // The reference point follows the finger even outside the view, where the content stays still,
    // so it does not jump when the finger returns.
    m_tTouchPoint = point;
    m_bTouchMoved = true;
    if (!frame.containsPoint(convertToWorldSpace(point))) return;
    if (m_eDirection == kCCScrollViewDirectionVertical) move = CCPoint(0, move.y);
    if (m_eDirection == kCCScrollViewDirectionHorizontal) move = CCPoint(move.x, 0);
    if (m_eDirection == kCCScrollViewDirectionNone) move = CCPointZero;
    // The last step is kept as the starting speed of the glide, in distance per frame.
    m_tScrollDistance = move;
    setContentOffset(m_pContainer->getPosition() + move);
  } else if (m_pTouches->count() == 2 && !m_bDragging) {
    auto* first = static_cast<CCTouch*>(m_pTouches->objectAtIndex(0));
    auto* second = static_cast<CCTouch*>(m_pTouches->objectAtIndex(1));
    float length =
        m_pContainer->convertTouchToNodeSpace(first).getDistance(m_pContainer->convertTouchToNodeSpace(second));
    // Both lengths are in container space, which shrinks as the scale grows, so the zoom follows
    // the fingers without building up. Starting at scale 1 with fingers 100 apart, spreading to
    // 150 gives 1.5; at 180 the measured length is 120, and 1.5 * 120 / 100 gives 1.8. The check
    // avoids dividing by zero when both fingers started at one point.
    if (m_fTouchLength > 0) setZoomScale(getZoomScale() * length / m_fTouchLength);
  }
}

void CCScrollView::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible()) return;
  if (m_pTouches->containsObject(touch)) {
    // This has to come before the removal, as a count of 1 identifies the last finger. A tap never
    // sets m_bTouchMoved and so starts no glide.
    if (m_pTouches->count() == 1 && m_bTouchMoved) schedule(schedule_selector(&CCScrollView::deaccelerateScrolling));
    m_pTouches->removeObject(touch);
  }
  if (m_pTouches->count() == 0) {
    // The flag is cleared before the glide's first update, which would otherwise take it for a new
    // drag and stop.
    m_bDragging = false;
    m_bTouchMoved = false;
  }
}

void CCScrollView::ccTouchCancelled(CCTouch* touch, CCEvent* /*event*/) {
  if (!isVisible()) return;
  // A cancelled touch is dropped like an ended one but starts no glide.
  m_pTouches->removeObject(touch);
  if (m_pTouches->count() == 0) {
    m_bDragging = false;
    m_bTouchMoved = false;
  }
}
