// @file The engine's parallax node with the game's own rule: the children move only when the
// parent's world position plus the node's own position has changed.
#pragma once

#include "engine/scene/CCParallaxNode.h"

class ParallaxNode : public CCParallaxNode {
 public:
  static ParallaxNode* create();
  void visit() override;
  // The parent's world position (its own position without a grandparent, zero without a parent)
  // plus the node's position.
  CCPoint referencePosition() const;
  // Moves a child's offset; the children are placed again on the next visit. False for a node
  // that is no child of this one.
  bool setChildOffset(CCNode* child, const CCPoint& offset);

 private:
  CCPoint m_lastReference { -100, -100 };
};
