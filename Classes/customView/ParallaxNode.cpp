// @file The engine's parallax node with the game's own rule.
#include "Classes/customView/ParallaxNode.h"

#include "engine/base/Autoreleased.h"

// Places the children by their ratios just before drawing, and skips that work while the reference
// position stays the same.
ParallaxNode* ParallaxNode::create() {
  return engine::createAutoreleased<ParallaxNode>([](ParallaxNode* node) { return node->init(); });
}

CCPoint ParallaxNode::referencePosition() const {
  CCNode* parent = getParent();
  CCPoint base;
  if (parent) {
    base = parent->getParent() ? parent->getParent()->convertToWorldSpace(parent->getPosition()) : parent->getPosition();
  }
  return base + getPosition();
}

bool ParallaxNode::setChildOffset(CCNode* child, const CCPoint& offset) {
  for (ParallaxChild& entry : m_parallaxChildren) {
    if (entry.child != child) continue;
    entry.offset = offset;
    // Without this reset visit() would keep the old placement for as long as the node stands
    // still.
    m_lastReference = CCPoint(-100, -100);
    return true;
  }
  return false;
}

void ParallaxNode::visit() {
  const CCPoint reference = referencePosition();
  if (!reference.equals(m_lastReference)) {
    const CCPoint own = getPosition();
    for (const ParallaxChild& entry : m_parallaxChildren) {
      // Subtracting the node's own position cancels what the child inherits from it. With own x
      // 100, ratio 0.5 and offset 20 the child gets -30, which puts it at 70 in the parent's
      // space: 100 × 0.5 + 20.
      entry.child->setPosition(CCPoint(own.x * entry.ratio.x + entry.offset.x - own.x,
                                       own.y * entry.ratio.y + entry.offset.y - own.y));
    }
    m_lastReference = reference;
  }
  CCNode::visit();
}
