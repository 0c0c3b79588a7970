// @file A node whose children move at their own ratio of its movement, for depth.
#include "engine/scene/CCParallaxNode.h"

#include <algorithm>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"

// Places children by ratio and offset so that they appear to lie at different depths. addChild()
// records each child with its two factors beside the base class's own child list, and visit()
// recomputes the children's positions before the base visit runs, so they are in place for it. The
// work is skipped while the absolute position equals the one last used. Removal has to touch both
// lists.
CCParallaxNode* CCParallaxNode::create() {
  return engine::createAutoreleased<CCParallaxNode>([](CCParallaxNode* node) { return node->init(); });
}

void CCParallaxNode::addChild(CCNode* child, int zOrder, const CCPoint& ratio, const CCPoint& offset) {
  if (!child) {
    CCAssert(false, "CCParallaxNode: child must not be null");
    return;
  }
  m_parallaxChildren.push_back(ParallaxChild { child, ratio, offset });
  child->setPosition(CCPoint(m_obPosition.x * ratio.x + offset.x, m_obPosition.y * ratio.y + offset.y));
  CCNode::addChild(child, zOrder, child->getTag());
}

void CCParallaxNode::addChild(CCNode* /*child*/, int /*zOrder*/, int /*tag*/) {
  CCAssert(false, "CCParallaxNode: use addChild:z:parallaxRatio:positionOffset instead");
}

void CCParallaxNode::removeChild(CCNode* child, bool cleanup) {
  // The entry goes first: these are plain pointers that visit() dereferences, so none may outlast
  // the child.
  m_parallaxChildren.erase(std::remove_if(m_parallaxChildren.begin(), m_parallaxChildren.end(),
                                          [child](const ParallaxChild& entry) { return entry.child == child; }),
                           m_parallaxChildren.end());
  CCNode::removeChild(child, cleanup);
}

void CCParallaxNode::removeAllChildrenWithCleanup(bool cleanup) {
  m_parallaxChildren.clear();
  CCNode::removeAllChildrenWithCleanup(cleanup);
}

CCPoint CCParallaxNode::absolutePosition() const {
  CCPoint position = m_obPosition;
  for (const CCNode* node = m_pParent; node; node = node->getParent()) position = position + node->getPosition();
  return position;
}

void CCParallaxNode::visit() {
  CCPoint position = absolutePosition();
  if (!position.equals(m_tLastPosition)) {
    for (const ParallaxChild& entry : m_parallaxChildren) {
      // Subtracting the position cancels the node's own movement. At x 100 with ratio 0.5 and
      // offset 10, the child gets -40 and so appears at 60.
      float x = -position.x + position.x * entry.ratio.x + entry.offset.x;
      float y = -position.y + position.y * entry.ratio.y + entry.offset.y;
      entry.child->setPosition(CCPoint(x, y));
    }
    m_tLastPosition = position;
  }
  CCNode::visit();
}
