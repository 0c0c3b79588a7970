// @file The endless horizontal carousel of the home feature buttons.
#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayer.h"

#include <cmath>

#include "Classes/ccb/parts/mypage/CCBPartsMypageScrollLayerDelegate.h"
#include "Classes/ccb/parts/mypage/MypageCarouselMath.h"
#include "engine/base/Autoreleased.h"
#include "engine/input/CCTouch.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/scene/CCDirector.h"

using Math = MypageCarouselMath;

// Shifts a row of children sideways, wrapping them at the ends, and turns finger drags into that
// shift. A drag, an approach, a coast and a direct jump all go through updateChildNode(), which
// repositions and rescales the children and then reports to the listener. setCellSize() has to
// come before addChildNode() and any movement, because placement, wrapping and scale read the cell
// size. A release away from the centre starts coast(), which runs until a child snaps into place;
// an animated centring runs approach() first and then hands its remaining distance to coast() as
// the speed.
CCBPartsMypageScrollLayer* CCBPartsMypageScrollLayer::create(const CCSize& size) {
  return engine::createAutoreleased<CCBPartsMypageScrollLayer>(
      [&size](CCBPartsMypageScrollLayer* made) { return made->initWithSize(size); });
}

CCBPartsMypageScrollLayer::~CCBPartsMypageScrollLayer() { m_listener = nullptr; }

bool CCBPartsMypageScrollLayer::initWithSize(const CCSize& size) {
  if (!CCLayer::init()) return false;
  setContentSize(size);
  setTouchMode(kCCTouchesOneByOne);
  return true;
}

void CCBPartsMypageScrollLayer::setCellSize(const CCSize& size, int count) {
  m_cellSize = size;
  m_cellCount = count;
  // One full turn of the carousel, with any fraction cut off: 4 cells of width 179 give 4 × (179 +
  // 6) = 740.
  m_wrapWidth = static_cast<int>(static_cast<float>(count) * (size.width + Math::kCellGap));
}

void CCBPartsMypageScrollLayer::addChildNode(CCNode* node) {
  if (!node) return;
  // The x is the middle of the cell: with a width of 100 the first child lands at 6 + 50 = 56 and
  // the second at 112 + 50 = 162. The height is flat here; the curve and the scale apply from the
  // first updateChildNode() on.
  node->setPosition(CCPoint(static_cast<float>(m_nextX) + std::floor(m_cellSize.width / 2), std::floor(m_cellSize.height / 2)));
  addChild(node);
  m_nextX += static_cast<int>(m_cellSize.width + Math::kCellGap);
}

void CCBPartsMypageScrollLayer::moveChild(CCNode* child, float dx) const {
  // Height and scale are taken from the wrapped x, so a child that changes ends already has the
  // look of its new place.
  const float x = Math::wrappedX(child->getPositionX(), dx, static_cast<float>(m_wrapWidth), m_cellSize.width, m_cellCount);
  child->setPosition(CCPoint(x, Math::curveY(x, m_cellSize.height)));
  child->setScale(Math::scaleAt(x, m_cellSize.width));
}

void CCBPartsMypageScrollLayer::updateChildNode(float dx) {
  for (unsigned int i = 0; i < getChildrenCount(); ++i) moveChild(childAt(static_cast<int>(i)), dx);
  if (m_listener && getChildrenCount() > 0) {
    // Sent once after the whole row has moved, so the listener sees a finished state. With a width
    // of 100 and the first child at 54 the offset is 106 - 54 = 52.
    m_listener->scrollLayerDidScroll(m_cellSize.width + Math::kCellGap - childAt(0)->getPositionX());
  }
}

void CCBPartsMypageScrollLayer::setTouchPriority(int priority) {
  // The priority is stored before touch is enabled, since registerWithTouchDispatcher() reads it
  // back through getTouchPriority().
  CCLayer::setTouchPriority(priority);
  setTouchEnabled(true);
}

void CCBPartsMypageScrollLayer::registerWithTouchDispatcher() {
  CCDirector::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), false);
}

bool CCBPartsMypageScrollLayer::isScrolling() const {
  // After a release m_touching is already false, so the release distance is what still marks a
  // drag: 25 points count as scrolling, 10 points at a speed below 5 do not.
  return Math::isScrolling(m_touching, m_releaseDistance, m_velocity);
}

CCNode* CCBPartsMypageScrollLayer::childAt(int index) const {
  auto* children = const_cast<CCBPartsMypageScrollLayer*>(this)->getChildren();
  // The array can be null while no child has been added, so it is tested before its count is read.
  if (!children || index < 0 || static_cast<unsigned int>(index) >= children->count()) return nullptr;
  return dynamic_cast<CCNode*>(children->objectAtIndex(static_cast<unsigned int>(index)));
}

int CCBPartsMypageScrollLayer::getCenterButtonIndex() const {
  int nearest = 0;
  float best = 0;
  for (unsigned int i = 0; i < getChildrenCount(); ++i) {
    const float distance = std::fabs(childAt(static_cast<int>(i))->getPositionX() - Math::kCenterX);
    // The strict comparison keeps the lower index on a tie. Children at 54, 165 and 271 are 106, 5
    // and 111 away, which gives index 1; an empty row gives 0.
    if (i == 0 || distance < best) {
      nearest = static_cast<int>(i);
      best = distance;
    }
  }
  return nearest;
}

float CCBPartsMypageScrollLayer::getDistanceButton2Center(int index) const {
  CCNode* child = childAt(index);
  // The sign is that of the shift needed: a child at 265 gives -105, which updateChildNode() can
  // take as it is.
  return child ? Math::kCenterX - child->getPositionX() : 0;
}

void CCBPartsMypageScrollLayer::setScrollCenterPosition(int index, bool animated) {
  if (index < 0 || index >= m_cellCount || !childAt(index)) return;
  if (!animated) {
    updateChildNode(getDistanceButton2Center(index));
    return;
  }
  m_targetIndex = index;
  // A running coast is ended first, otherwise coast() and approach() would both move the row in
  // the same frame.
  stopCoasting();
  m_approaching = true;
  schedule(schedule_selector(&CCBPartsMypageScrollLayer::approach));
}

void CCBPartsMypageScrollLayer::approach(float /*dt*/) {
  const float distance = getDistanceButton2Center(m_targetIndex);
  // The accepted range from -10 to 10 is wider than one step of 15, so the target cannot jump
  // across it. A child at 260 starts at -100 and reaches 5 after seven steps; coast() then moves
  // it by those 5 points and snaps.
  if (std::fabs(distance) < kAnimatedReach) {
    unschedule(schedule_selector(&CCBPartsMypageScrollLayer::approach));
    m_approaching = false;
    m_velocity = distance;
    startCoasting();
    return;
  }
  // The step is leftward whatever the target's side, so a child left of the centre travels round
  // through the wrap.
  updateChildNode(kAnimatedStep);
}

void CCBPartsMypageScrollLayer::startCoasting() {
  if (m_coasting) return;
  m_coasting = true;
  schedule(schedule_selector(&CCBPartsMypageScrollLayer::coast));
}

void CCBPartsMypageScrollLayer::stopCoasting() {
  if (!m_coasting) return;
  m_coasting = false;
  unschedule(schedule_selector(&CCBPartsMypageScrollLayer::coast));
}

void CCBPartsMypageScrollLayer::coast(float /*dt*/) {
  // A finger on the carousel takes over: the coast ends with no speed left, and ccTouchEnded()
  // decides whether a new one starts.
  if (m_touching) {
    m_velocity = 0;
    stopCoasting();
    return;
  }
  m_velocity = Math::dampedVelocity(m_velocity);
  updateChildNode(m_velocity);
  // Measured after the move, because the nearest child may have changed. The same distance is used
  // for the snap below, which puts that child exactly on the centre.
  const float distance = getDistanceButton2Center(getCenterButtonIndex());
  const Math::CoastStep step = Math::settle(m_velocity, distance);
  m_velocity = step.velocity;
  if (!step.snap) return;
  updateChildNode(distance);
  stopCoasting();
}

bool CCBPartsMypageScrollLayer::ccTouchBegan(CCTouch* touch, CCEvent* /*event*/) {
  if (!touch || !isVisible()) return false;
  // boundingBox() is in the parent's coordinates, so the touch is converted to them before the
  // test.
  const CCPoint inParent = getParent() ? getParent()->convertTouchToNodeSpace(touch) : touch->getLocation();
  // A refused touch gets no move or end call from the dispatcher, so m_touching must not be set
  // before this point.
  if (!boundingBox().containsPoint(inParent)) return false;
  m_touchStart = touch->getLocation();
  m_lastPoint = m_touchStart;
  m_touching = true;
  return true;
}

void CCBPartsMypageScrollLayer::ccTouchMoved(CCTouch* touch, CCEvent* /*event*/) {
  if (!touch) return;
  const CCPoint point = touch->getLocation();
  // The row follows at two thirds of the finger's movement: 15 points give 10. The last value
  // stays in m_velocity and becomes the starting speed of the coast.
  m_velocity = (point.x - m_lastPoint.x) / Math::kTouchSpeedDivisor;
  m_lastPoint = point;
  updateChildNode(m_velocity);
}

void CCBPartsMypageScrollLayer::ccTouchEnded(CCTouch* touch, CCEvent* /*event*/) {
  m_touching = false;
  // The distance has to be read before m_touchStart is cleared on the next line.
  if (touch) m_releaseDistance = touch->getLocation().x - m_touchStart.x;
  m_touchStart = CCPoint(0, 0);
  if (getChildrenCount() == 0) return;
  // A row whose nearest child is within 5 points of the centre is left where it is.
  if (std::fabs(getDistanceButton2Center(getCenterButtonIndex())) > Math::kSnapDistance) startCoasting();
}

void CCBPartsMypageScrollLayer::ccTouchCancelled(CCTouch* /*touch*/, CCEvent* /*event*/) { m_touching = false; }

void CCBPartsMypageScrollLayer::onExit() {
  // The listener is dropped on leaving the stage, so a layer that is shown again needs
  // setListener() once more.
  m_listener = nullptr;
  stopCoasting();
  if (m_approaching) unschedule(schedule_selector(&CCBPartsMypageScrollLayer::approach));
  m_approaching = false;
  CCLayer::onExit();
}
