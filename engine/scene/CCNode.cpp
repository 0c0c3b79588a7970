// @file The scene-graph node.
#include "engine/scene/CCNode.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "engine/actions/CCAction.h"
#include "engine/actions/CCActionManager.h"
#include "engine/actions/CCScheduler.h"
#include "engine/base/CCLog.h"
#include "engine/input/CCTouch.h"
#include "engine/render/CCGLProgram.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayer.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/Renderer.h"

namespace {

// Order of arrival across all nodes, so that children of equal z keep the order they came in.
unsigned int s_globalOrderOfArrival = 1;

// Strict order for sorting: lower z first, and the earlier arrival first on equal z. A child with
// z 0 and arrival 9 comes before one with z 1 and arrival 3.
bool drawsBefore(const CCObject* a, const CCObject* b) {
  auto* first = static_cast<const CCNode*>(a);
  auto* second = static_cast<const CCNode*>(b);
  if (first->getZOrder() != second->getZOrder()) return first->getZOrder() < second->getZOrder();
  return first->getOrderOfArrival() < second->getOrderOfArrival();
}

// Multiplies two channel values as fractions of 255 and drops the remainder: 200 under 128 gives
// 100.39, stored as 100. A parent value of 255 leaves the own value unchanged.
GLubyte scaled(GLubyte own, GLubyte parent) {
  return static_cast<GLubyte>(own * parent / 255.0);
}

// The children as they stand, each retained, so that a life-cycle call that changes the
// children cannot free the one being called.
class ChildSnapshot {
 public:
  explicit ChildSnapshot(CCArray* children) {
    // A node that never had a child has no array, which gives an empty snapshot.
    if (!children) return;
    for (CCObject* child : *children) {
      child->retain();
      m_children.push_back(static_cast<CCNode*>(child));
    }
  }
  ~ChildSnapshot() {
    for (CCNode* child : m_children) child->release();
  }
  // A copy would release the same children a second time.
  ChildSnapshot(const ChildSnapshot&) = delete;
  ChildSnapshot& operator=(const ChildSnapshot&) = delete;

  std::vector<CCNode*>::iterator begin() { return m_children.begin(); }
  std::vector<CCNode*>::iterator end() { return m_children.end(); }

 private:
  std::vector<CCNode*> m_children;
};

}  // namespace

// Takes the director's current action manager and scheduler and holds a reference to each, so both
// stay usable for as long as the node lives.
CCNode::CCNode() {
  CCDirector* director = CCDirector::sharedDirector();
  m_pActionManager = director->getActionManager();
  m_pActionManager->retain();
  m_pScheduler = director->getScheduler();
  m_pScheduler->retain();
}

CCNode::~CCNode() {
  CC_SAFE_RELEASE(m_pActionManager);
  CC_SAFE_RELEASE(m_pScheduler);
  CC_SAFE_RELEASE(m_pShaderProgram);
  CC_SAFE_RELEASE(m_pUserObject);
  if (m_pChildren) {
    // Children held elsewhere outlive this node, so their parent pointers are cleared before the
    // array lets go of them.
    for (CCObject* child : *m_pChildren) static_cast<CCNode*>(child)->m_pParent = nullptr;
  }
  CC_SAFE_RELEASE(m_pChildren);
}

// The returned node is autoreleased: a caller that wants to keep it must retain it or add it to a
// parent.
CCNode* CCNode::create() {
  auto* node = new CCNode();
  if (!node->init()) {
    delete node;
    return nullptr;
  }
  node->autorelease();
  return node;
}

bool CCNode::init() {
  return true;
}

// Children

void CCNode::childrenAlloc() {
  m_pChildren = new CCArray();
}

void CCNode::addChild(CCNode* child) {
  // Keeps the z-order and tag the child already carries. A null child is passed on with defaults
  // so that the three-argument form reports it.
  addChild(child, child ? child->m_nZOrder : 0, child ? child->m_nTag : kCCNodeTagInvalid);
}

void CCNode::addChild(CCNode* child, int zOrder) {
  addChild(child, zOrder, child ? child->m_nTag : kCCNodeTagInvalid);
}

// The shorter forms end here, so an override of this one sees their adds too. A refused child is
// logged and left untouched.
void CCNode::addChild(CCNode* child, int zOrder, int tag) {
  if (!child) {
    CCLogAssert("CCNode::addChild: child must not be null");
    return;
  }
  if (child->m_pParent) {
    CCLogAssert("CCNode::addChild: child already has a parent");
    return;
  }
  if (child == this) {
    CCLogAssert("CCNode::addChild: a node cannot be its own child");
    return;
  }
  if (!m_pChildren) childrenAlloc();
  insertChild(child, zOrder);
  child->m_nTag = tag;
  // The parent, arrival number and displayed values are all in place before the enter hooks below,
  // which may read them.
  child->setParent(this);
  child->setOrderOfArrival(s_globalOrderOfArrival++);
  // The child shows through this node's cascading colour and opacity from the start.
  child->updateDisplayedOpacity(m_bCascadeOpacityEnabled ? m_cDisplayedOpacity : 255);
  child->updateDisplayedColor(m_bCascadeColorEnabled ? m_tDisplayedColor : ccWHITE);
  // Under a parent that is not running, the child waits for the parent's own onEnter.
  if (m_bRunning) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Appends the child whatever its z-order and marks the order as stale. The array is therefore out
// of drawing order until sortAllChildren next runs.
void CCNode::insertChild(CCNode* child, int zOrder) {
  m_bReorderChildDirty = true;
  m_pChildren->addObject(child);
  child->_setZOrder(zOrder);
}

// Searches the array as it stands, without sorting, so with duplicate tags the result can change
// after a sort. Children added without a tag carry kCCNodeTagInvalid, and searching for that value
// finds the first of them.
CCNode* CCNode::getChildByTag(int tag) const {
  if (!m_pChildren) return nullptr;
  for (CCObject* object : *m_pChildren) {
    auto* child = static_cast<CCNode*>(object);
    if (child->m_nTag == tag) return child;
  }
  return nullptr;
}

// Returns the live array, not a copy, and null if no child was ever added. Adding or removing
// children while looping over it changes the loop's own array.
CCArray* CCNode::getChildren() {
  sortAllChildren();
  return m_pChildren;
}

void CCNode::reserveChildren(unsigned int count) {
  if (count == 0) return;
  if (!m_pChildren) childrenAlloc();
  if (m_pChildren->capacity() < count) m_pChildren->initWithCapacity(count);
}

unsigned int CCNode::getChildrenCount() const {
  return m_pChildren ? m_pChildren->count() : 0;
}

void CCNode::removeFromParent() {
  removeFromParentAndCleanup(true);
}

void CCNode::removeFromParentAndCleanup(bool cleanup) {
  if (m_pParent) m_pParent->removeChild(this, cleanup);
}

void CCNode::removeChild(CCNode* child) {
  removeChild(child, true);
}

void CCNode::removeChild(CCNode* child, bool cleanup) {
  // A node that is not a direct child is ignored without a log.
  if (!child || !m_pChildren || !m_pChildren->containsObject(child)) return;
  detachChild(child, cleanup);
}

void CCNode::removeChildByTag(int tag) {
  removeChildByTag(tag, true);
}

// Removes one child at most, even when several share the tag.
void CCNode::removeChildByTag(int tag, bool cleanup) {
  CCNode* child = getChildByTag(tag);
  if (!child) {
    CCLog("CCNode::removeChildByTag: no child with tag %d", tag);
    return;
  }
  removeChild(child, cleanup);
}

void CCNode::removeAllChildren() {
  removeAllChildrenWithCleanup(true);
}

// Detaches each child directly rather than through removeChild, so a subclass that overrides
// removeChild is not called for these. Children added by an exit hook are not in the snapshot and
// stay.
void CCNode::removeAllChildrenWithCleanup(bool cleanup) {
  if (!m_pChildren || m_pChildren->count() == 0) return;
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    // A sibling's onExit may already have taken this one away.
    if (child->m_pParent != this) continue;
    detachChild(child, cleanup);
  }
}

// Takes a child out in a fixed order: exit hooks, optional cleanup, then the unlinking. During the
// hooks the child still has its parent and its place in the array.
void CCNode::detachChild(CCNode* child, bool cleanup) {
  // Keep the child alive through its exit even if the hooks drop other references.
  child->retain();
  if (m_bRunning && child->isRunning()) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  // Without cleanup the child keeps its actions and schedules, paused by onExit, and they resume
  // if it enters a running tree again.
  if (cleanup) child->cleanup();
  // A hook may already have removed the child, or moved it to another parent, whose link must not
  // be cleared here.
  if (child->m_pParent == this) {
    child->setParent(nullptr);
    m_pChildren->removeObject(child);
    // Away from the parent, the child shows its own values again: an opacity of 200 that displayed
    // as 100 goes back to 200.
    child->updateDisplayedOpacity(255);
    child->updateDisplayedColor(ccWHITE);
  }
  child->release();
}

void CCNode::reorderChild(CCNode* child, int zOrder) {
  if (!child) return;
  m_bReorderChildDirty = true;
  // The fresh arrival number puts the child after its siblings of equal z, even when its z-order
  // does not change.
  child->setOrderOfArrival(s_globalOrderOfArrival++);
  child->_setZOrder(zOrder);
}

void CCNode::setZOrder(int zOrder) {
  // Stored here first so that a node without a parent keeps the value, which addChild(child) later
  // uses.
  _setZOrder(zOrder);
  if (m_pParent) m_pParent->reorderChild(this, zOrder);
}

// Changes only mark the order as stale, so any number of adds and reorders between two sorts costs
// a single sort.
void CCNode::sortAllChildren() {
  if (!m_bReorderChildDirty || !m_pChildren) return;
  // Children mostly arrive in order: then there is nothing to move (and no buffer to take).
  if (!std::is_sorted(m_pChildren->begin(), m_pChildren->end(), drawsBefore)) {
    std::stable_sort(m_pChildren->begin(), m_pChildren->end(), drawsBefore);
  }
  m_bReorderChildDirty = false;
}

// Geometry

void CCNode::checkExactClass() {
  const std::type_info& type = typeid(*this);
  if (type == typeid(CCNode)) {
    m_exactClass = engine::NodeClass::Node;
  } else if (type == typeid(CCSprite)) {
    m_exactClass = engine::NodeClass::Sprite;
  } else if (type == typeid(CCLayer)) {
    m_exactClass = engine::NodeClass::Layer;
  } else if (type == typeid(CCScene)) {
    m_exactClass = engine::NodeClass::Scene;
  } else if (type == typeid(CCLayerColor)) {
    m_exactClass = engine::NodeClass::LayerColor;
  } else {
    m_exactClass = engine::NodeClass::Other;
  }
}

void CCNode::getPosition(float* x, float* y) const {
  if (x) *x = m_obPosition.x;
  if (y) *y = m_obPosition.y;
}

// The anchor is a fraction of the content size. Its value in points is kept alongside: (0.5, 0.5)
// on a 100 by 50 node gives (50, 25).
void CCNode::setAnchorPoint(const CCPoint& anchor) {
  if (anchor.equals(m_obAnchorPoint)) return;
  m_obAnchorPoint = anchor;
  m_obAnchorPointInPoints = CCPoint(m_obContentSize.width * anchor.x, m_obContentSize.height * anchor.y);
  markTransformDirty();
}

void CCNode::setContentSize(const CCSize& size) {
  if (size.equals(m_obContentSize)) return;
  m_obContentSize = size;
  // The fraction stays fixed while its point value follows the size, so growing a node from 100 to
  // 200 wide moves a 0.5 anchor from 50 to 100.
  m_obAnchorPointInPoints = CCPoint(size.width * m_obAnchorPoint.x, size.height * m_obAnchorPoint.y);
  markTransformDirty();
}

void CCNode::setScale(float scale) {
  setScale(scale, scale);
}

void CCNode::setScale(float scaleX, float scaleY) {
  m_fScaleX = scaleX;
  m_fScaleY = scaleY;
  markTransformDirty();
}

float CCNode::getScale() const {
  return m_fScaleX;
}

void CCNode::setRotation(float rotation) {
  m_fRotationX = m_fRotationY = rotation;
  markTransformDirty();
}

void CCNode::setSkewX(float skewX) {
  m_fSkewX = skewX;
  markTransformDirty();
}

void CCNode::setSkewY(float skewY) {
  m_fSkewY = skewY;
  markTransformDirty();
}

void CCNode::ignoreAnchorPointForPosition(bool ignore) {
  if (ignore == m_bIgnoreAnchorPointForPosition) return;
  m_bIgnoreAnchorPointForPosition = ignore;
  markTransformDirty();
}

// Colour and opacity

void CCNode::setOpacity(GLubyte opacity) {
  // The own opacity is kept apart from the displayed one, so repeated cascades start from the full
  // value and do not fade the node further each time.
  m_cRealOpacity = opacity;
  bool parentCascades = m_pParent && m_pParent->isCascadeOpacityEnabled();
  updateDisplayedOpacity(parentCascades ? m_pParent->getDisplayedOpacity() : 255);
}

// Recomputes this node and, where cascading is on, its subtree. The walk stops below any node that
// does not cascade.
void CCNode::updateDisplayedOpacity(GLubyte parentOpacity) {
  m_cDisplayedOpacity = scaled(m_cRealOpacity, parentOpacity);
  if (m_bCascadeOpacityEnabled) cascadeOpacityToChildren();
}

void CCNode::cascadeOpacityToChildren() {
  if (!m_pChildren) return;
  for (CCObject* child : *m_pChildren) static_cast<CCNode*>(child)->updateDisplayedOpacity(m_cDisplayedOpacity);
}

void CCNode::setColor(const ccColor3B& color) {
  m_tRealColor = color;
  bool parentCascades = m_pParent && m_pParent->isCascadeColorEnabled();
  // White is the neutral parent colour: each channel is multiplied by 255/255.
  updateDisplayedColor(parentCascades ? m_pParent->getDisplayedColor() : ccWHITE);
}

void CCNode::updateDisplayedColor(const ccColor3B& parentColor) {
  m_tDisplayedColor = ccc3(scaled(m_tRealColor.r, parentColor.r), scaled(m_tRealColor.g, parentColor.g),
                           scaled(m_tRealColor.b, parentColor.b));
  if (m_bCascadeColorEnabled) cascadeColorToChildren();
}

void CCNode::cascadeColorToChildren() {
  if (!m_pChildren) return;
  for (CCObject* child : *m_pChildren) static_cast<CCNode*>(child)->updateDisplayedColor(m_tDisplayedColor);
}

// Transforms

CCAffineTransform CCNode::nodeToParentTransform() {
  if (!m_bTransformDirty) return m_sTransform;

  float x = m_obPosition.x;
  float y = m_obPosition.y;
  // Adding the anchor back puts the node's origin corner at the position when unscaled and
  // unrotated, while scale and rotation still turn about the anchor.
  if (m_bIgnoreAnchorPointForPosition) {
    x += m_obAnchorPointInPoints.x;
    y += m_obAnchorPointInPoints.y;
  }

  // Rotation is clockwise in degrees; x and y rotations differ only for skew-like turns.
  float cx = 1, sx = 0, cy = 1, sy = 0;
  if (m_fRotationX != 0 || m_fRotationY != 0) {
    // The sign is flipped because positive angles are counter-clockwise in the matrix: a rotation
    // of 90 sends the point (1, 0) to (0, -1).
    float radiansX = -CC_DEGREES_TO_RADIANS(m_fRotationX);
    float radiansY = -CC_DEGREES_TO_RADIANS(m_fRotationY);
    cx = std::cos(radiansX);
    sx = std::sin(radiansX);
    cy = std::cos(radiansY);
    sy = std::sin(radiansY);
  }

  const bool needsSkew = m_fSkewX != 0 || m_fSkewY != 0;
  const CCPoint& anchor = m_obAnchorPointInPoints;
  // Translation × rotation × scale, with the anchor moved to the origin first.
  if (!needsSkew && !anchor.equals(CCPointZero)) {
    x += cy * -anchor.x * m_fScaleX + -sx * -anchor.y * m_fScaleY;
    y += sy * -anchor.x * m_fScaleX + cx * -anchor.y * m_fScaleY;
  }
  m_sTransform = CCAffineTransformMake(cy * m_fScaleX, sy * m_fScaleX, -sx * m_fScaleY, cx * m_fScaleY, x, y);

  if (needsSkew) {
    CCAffineTransform skew = CCAffineTransformMake(1.0f, std::tan(CC_DEGREES_TO_RADIANS(m_fSkewY)),
                                                   std::tan(CC_DEGREES_TO_RADIANS(m_fSkewX)), 1.0f, 0.0f, 0.0f);
    // Concat applies its first argument first, so points are skewed before they are scaled and
    // rotated. The translate after it acts earlier still, on the raw points.
    m_sTransform = CCAffineTransformConcat(skew, m_sTransform);
    if (!anchor.equals(CCPointZero)) m_sTransform = CCAffineTransformTranslate(m_sTransform, -anchor.x, -anchor.y);
  }
  m_bTransformDirty = false;
  return m_sTransform;
}

CCAffineTransform CCNode::parentToNodeTransform() {
  // The inverse has its own flag because nodeToParentTransform clears only the other one; sharing
  // it would leave a stale inverse after the forward matrix was read.
  if (m_bInverseDirty) {
    m_sInverse = CCAffineTransformInvert(nodeToParentTransform());
    m_bInverseDirty = false;
  }
  return m_sInverse;
}

// Multiplies outward from the node to the root, the child's matrix first. The product is not
// cached, so each call walks all the ancestors.
CCAffineTransform CCNode::nodeToWorldTransform() {
  CCAffineTransform transform = nodeToParentTransform();
  for (CCNode* parent = m_pParent; parent; parent = parent->getParent()) {
    transform = CCAffineTransformConcat(transform, parent->nodeToParentTransform());
  }
  return transform;
}

CCAffineTransform CCNode::worldToNodeTransform() {
  return CCAffineTransformInvert(nodeToWorldTransform());
}

CCPoint CCNode::convertToNodeSpace(const CCPoint& worldPoint) {
  return CCPointApplyAffineTransform(worldPoint, worldToNodeTransform());
}

CCPoint CCNode::convertToWorldSpace(const CCPoint& nodePoint) {
  return CCPointApplyAffineTransform(nodePoint, nodeToWorldTransform());
}

// Gives (0, 0) for a world point lying on the anchor, whereas convertToNodeSpace measures from the
// node's origin corner.
CCPoint CCNode::convertToNodeSpaceAR(const CCPoint& worldPoint) {
  return convertToNodeSpace(worldPoint) - m_obAnchorPointInPoints;
}

CCPoint CCNode::convertToWorldSpaceAR(const CCPoint& nodePoint) {
  return convertToWorldSpace(nodePoint + m_obAnchorPointInPoints);
}

CCPoint CCNode::convertTouchToNodeSpace(CCTouch* touch) {
  return convertToNodeSpace(touch->getLocation());
}

CCPoint CCNode::convertTouchToNodeSpaceAR(CCTouch* touch) {
  return convertToNodeSpaceAR(touch->getLocation());
}

// Covers the node's own content size only, not its children. A rotated node gets the upright
// rectangle that encloses it.
CCRect CCNode::boundingBox() {
  CCRect rect(0, 0, m_obContentSize.width, m_obContentSize.height);
  return CCRectApplyAffineTransform(rect, nodeToParentTransform());
}

// Life cycle

void CCNode::onEnter() {
  // Set before the children enter, so that a child added by one of their hooks is entered by
  // addChild. The isRunning check then keeps a child that was removed and added again from
  // entering twice.
  m_bRunning = true;
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    if (child->m_pParent == this && !child->isRunning()) child->onEnter();
  }
  resumeSchedulerAndActions();
}

void CCNode::onEnterTransitionDidFinish() {
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    if (child->m_pParent == this) child->onEnterTransitionDidFinish();
  }
}

void CCNode::onExit() {
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    if (child->m_pParent == this && child->isRunning()) child->onExit();
  }
  pauseSchedulerAndActions();
  // Cleared last: while the children exit this node still counts as running, so a child removed by
  // a hook still gets its exit calls from detachChild.
  m_bRunning = false;
}

void CCNode::onExitTransitionDidStart() {
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    if (child->m_pParent == this) child->onExitTransitionDidStart();
  }
}

// Works down the whole subtree but leaves the children attached and the running flag alone.
void CCNode::cleanup() {
  stopAllActions();
  unscheduleAllSelectors();
  ChildSnapshot children(m_pChildren);
  for (CCNode* child : children) {
    if (child->m_pParent == this) child->cleanup();
  }
}

// Drawing

// Each node kind's picture is drawn by the attached renderer; subclasses that override draw()
// call this to keep it.
void CCNode::draw() {
  if (engine::Renderer* renderer = engine::Renderer::current()) renderer->drawNode(this);
}

namespace {

// How many children ahead a visit fetches a child's first lines: the children lie all over
// the heap, and each one's visit would otherwise wait for its node.
constexpr size_t kVisitFetchAhead = 4;

// The child at the index, with the one a few places on fetched into the cache.
inline CCNode* childAt(CCArray* children, size_t index) {
  CCObject* const* objects = &*children->begin();
  const size_t count = children->count();
  if (index + kVisitFetchAhead < count) {
    const char* ahead = reinterpret_cast<const char*>(objects[index + kVisitFetchAhead]);
    __builtin_prefetch(ahead);
    __builtin_prefetch(ahead + 64);
  }
  return static_cast<CCNode*>(objects[index]);
}

}  // namespace

// A plain engine node with no children: without a renderer its visit does nothing at all (its
// draw() has nothing to draw), so the walk passes it by.
bool CCNode::isIdleLeaf() {
  if (m_pChildren && m_pChildren->count() != 0) return false;
  // Only the exact class will do: a derived class may override draw() or visit(), which the walk
  // must not skip.
  return exactClass() == engine::NodeClass::Node;
}

void CCNode::visit() {
  // Hiding a node hides its whole subtree, since the children are reached only from here.
  if (!m_bVisible) return;
  engine::Renderer* renderer = engine::Renderer::current();
  // A leaf without a renderer has no matrix to push or transform to apply: only its draw().
  if (!renderer && (!m_pChildren || m_pChildren->count() == 0)) return draw();
  visitWithChildrenOrRenderer(renderer);
}

void CCNode::visitWithChildrenOrRenderer(engine::Renderer* renderer) {
  // Without a renderer there is no matrix to push or to apply the transform to.
  if (renderer) {
    // Each push needs its pop, on the childless path as well as at the end, or the siblings drawn
    // next would inherit this node's transform.
    renderer->pushMatrix();
    transform();
  }
  if (!m_pChildren || m_pChildren->count() == 0) {
    draw();
    if (renderer) renderer->popMatrix();
    return;
  }

  // The children are sorted only when some change since the last sort asks for it.
  if (m_bReorderChildDirty) sortAllChildren();
  // Index loop over the live array: draw hooks may add or remove children. Each child is held
  // for its visit so that removing it there does not free it mid-walk.
  size_t index = 0;
  // Children with negative z are drawn behind the node and the rest in front, sharing one index.
  // For z-orders -1, 0 and 2 this loop visits the first and stops at index 1, the node draws
  // itself, and the second loop goes on from there. This relies on the array being sorted.
  for (; m_pChildren && index < m_pChildren->count(); ++index) {
    CCNode* child = childAt(m_pChildren, index);
    if (child->m_nZOrder >= 0) break;
    if (!renderer && child->isIdleLeaf()) continue;
    child->retain();
    child->visit();
    child->release();
  }
  draw();
  for (; m_pChildren && index < m_pChildren->count(); ++index) {
    CCNode* child = childAt(m_pChildren, index);
    if (!renderer && child->isIdleLeaf()) continue;
    child->retain();
    child->visit();
    child->release();
  }

  if (renderer) renderer->popMatrix();
}

void CCNode::transform() {
  engine::Renderer* renderer = engine::Renderer::current();
  // The vertex z goes only to the renderer; the affine matrices used for point conversion do not
  // include it.
  if (renderer) renderer->applyTransform(nodeToParentTransform(), m_fVertexZ);
}

void CCNode::setShaderProgram(CCGLProgram* program) {
  if (program == m_pShaderProgram) return;
  // Retaining the new one before releasing the old matters when the old object holds the last
  // other reference to the new.
  CC_SAFE_RETAIN(program);
  CC_SAFE_RELEASE(m_pShaderProgram);
  m_pShaderProgram = program;
}

// Actions

void CCNode::setActionManager(CCActionManager* manager) {
  if (manager == m_pActionManager) return;
  // Must run while the old manager is still set: afterwards stopAllActions would ask the new one,
  // and the actions would be left behind in the old.
  stopAllActions();
  CC_SAFE_RETAIN(manager);
  CC_SAFE_RELEASE(m_pActionManager);
  m_pActionManager = manager;
}

CCAction* CCNode::runAction(CCAction* action) {
  if (!action) {
    CCLogAssert("CCNode::runAction: action must not be null");
    return nullptr;
  }
  // An action started on a node that is not running is added paused, and onEnter resumes it.
  m_pActionManager->addAction(action, this, !m_bRunning);
  return action;
}

void CCNode::stopAllActions() {
  m_pActionManager->removeAllActionsFromTarget(this);
}

void CCNode::stopAction(CCAction* action) {
  // Passes the action on without naming this node, unlike the calls by tag, which look only at
  // actions targeting it.
  m_pActionManager->removeAction(action);
}

void CCNode::stopActionByTag(int tag) {
  if (tag == kCCActionTagInvalid) {
    CCLogAssert("CCNode::stopActionByTag: invalid tag");
    return;
  }
  m_pActionManager->removeActionByTag(static_cast<unsigned int>(tag), this);
}

CCAction* CCNode::getActionByTag(int tag) {
  if (tag == kCCActionTagInvalid) return nullptr;
  return m_pActionManager->getActionByTag(static_cast<unsigned int>(tag), this);
}

unsigned int CCNode::numberOfRunningActions() {
  return m_pActionManager->numberOfRunningActionsInTarget(this);
}

// Schedules

void CCNode::setScheduler(CCScheduler* scheduler) {
  if (scheduler == m_pScheduler) return;
  // As with actions, the schedules are dropped from the old scheduler, not carried over to the new
  // one.
  unscheduleAllSelectors();
  CC_SAFE_RETAIN(scheduler);
  CC_SAFE_RELEASE(m_pScheduler);
  m_pScheduler = scheduler;
}

bool CCNode::isScheduled(SEL_SCHEDULE selector) {
  return m_pScheduler->isScheduled(selector, this);
}

void CCNode::scheduleUpdate() {
  scheduleUpdateWithPriority(0);
}

void CCNode::scheduleUpdateWithPriority(int priority) {
  // The update starts paused while the node is outside a running tree, so it may be scheduled as
  // early as init().
  m_pScheduler->scheduleUpdateForTarget(this, priority, !m_bRunning);
}

void CCNode::unscheduleUpdate() {
  m_pScheduler->unscheduleUpdateForTarget(this);
}

void CCNode::schedule(SEL_SCHEDULE selector) {
  schedule(selector, 0.0f, kCCRepeatForever, 0.0f);
}

void CCNode::schedule(SEL_SCHEDULE selector, float interval) {
  schedule(selector, interval, kCCRepeatForever, 0.0f);
}

// The shorter forms and scheduleOnce come through here and share its check. A refused call
// schedules nothing.
void CCNode::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay) {
  if (!selector || interval < 0) {
    CCLogAssert("CCNode::schedule: needs a selector and an interval of 0 or more");
    return;
  }
  m_pScheduler->scheduleSelector(selector, this, interval, repeat, delay, !m_bRunning);
}

void CCNode::scheduleOnce(SEL_SCHEDULE selector, float delay) {
  // A repeat count of 0 asks for no run beyond the first, which comes after the delay.
  schedule(selector, 0.0f, 0, delay);
}

void CCNode::unschedule(SEL_SCHEDULE selector) {
  if (selector) m_pScheduler->unscheduleSelector(selector, this);
}

void CCNode::unscheduleAllSelectors() {
  m_pScheduler->unscheduleAllForTarget(this);
}

// Called by onEnter, and the counterpart of the pause in onExit. It acts on this node alone;
// children are resumed by their own onEnter.
void CCNode::resumeSchedulerAndActions() {
  m_pScheduler->resumeTarget(this);
  m_pActionManager->resumeTarget(this);
}

void CCNode::pauseSchedulerAndActions() {
  m_pScheduler->pauseTarget(this);
  m_pActionManager->pauseTarget(this);
}

// The slot holds one reference, released when the object is replaced or the node is destroyed.
// Passing null empties the slot.
void CCNode::setUserObject(CCObject* object) {
  if (object == m_pUserObject) return;
  CC_SAFE_RETAIN(object);
  CC_SAFE_RELEASE(m_pUserObject);
  m_pUserObject = object;
}
