// @file A node whose children move at their own ratio of its movement, for depth.
#pragma once

#include <vector>

#include "engine/scene/CCNode.h"

// Each child added with a ratio and an offset is placed, every frame the node's absolute
// position (its position plus every ancestor's) has changed, so that its position in the
// parent's parent is that absolute position × ratio + offset.
class CCParallaxNode : public CCNode {
 public:
  static CCParallaxNode* create();

  void addChild(CCNode* child, int zOrder, const CCPoint& ratio, const CCPoint& offset);
  // Children need a ratio and an offset; these forms are refused with a log line.
  void addChild(CCNode* child) override { addChild(child, 0, kCCNodeTagInvalid); }
  void addChild(CCNode* child, int zOrder) override { addChild(child, zOrder, kCCNodeTagInvalid); }
  void addChild(CCNode* child, int zOrder, int tag) override;
  void removeChild(CCNode* child, bool cleanup) override;
  using CCNode::removeChild;
  void removeAllChildrenWithCleanup(bool cleanup) override;

  void visit() override;

 protected:
  struct ParallaxChild {
    CCNode* child { nullptr };
    CCPoint ratio;
    CCPoint offset;
  };

  CCPoint absolutePosition() const;

  std::vector<ParallaxChild> m_parallaxChildren;
  // Where the node was when its children were last placed; anywhere it can't be at first.
  CCPoint m_tLastPosition { -100, -100 };
};
