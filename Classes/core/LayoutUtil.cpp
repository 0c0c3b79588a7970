// @file Small layout operations on scene-graph nodes.
#include "Classes/core/LayoutUtil.h"

#include "engine/base/CCArray.h"
#include "engine/scene/CCNode.h"

// Places nodes by setting anchors and positions directly; a null node makes each call do nothing.
void LayoutUtil::moveXPosition(CCNode* node, float x) {
  if (node) node->setPositionX(x);
}

void LayoutUtil::concatView(CCNode* left, CCNode* right, float gap) {
  if (!left || !right) return;
  left->setAnchorPoint(CCPoint(0, left->getAnchorPoint().y));
  right->setAnchorPoint(CCPoint(0, right->getAnchorPoint().y));
  // This sum relies on both anchors being at x 0: left at 10, 50 wide, with a gap of 4 puts right
  // at 64.
  right->setPosition(left->getPosition().x + left->getContentSize().width + gap, left->getPosition().y);
}

void LayoutUtil::centeringNode(CCNode* parent, CCNode* row) {
  if (!parent || !row) return;
  float width = 0;
  if (CCArray* children = row->getChildren()) {
    // Children of 30 and 50 give a row width of 80; their own positions are not changed, and a row
    // without children gets width 0.
    for (unsigned int index = 0; index < children->count(); ++index) {
      if (auto* child = dynamic_cast<CCNode*>(children->objectAtIndex(index))) width += child->getContentSize().width;
    }
  }
  row->setAnchorPoint(CCPoint(0.5f, row->getAnchorPoint().y));
  row->setContentSize(CCSize(width, row->getContentSize().height));
  row->setPosition(parent->getContentSize().width / 2, row->getPosition().y);
}
