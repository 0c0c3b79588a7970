// @file Small layout operations on scene-graph nodes.
#pragma once

class CCNode;

class LayoutUtil {
 public:
  static void moveXPosition(CCNode* node, float x);
  // Both anchors to x 0; `right` goes just after `left`'s content width plus `gap`, at left's y.
  static void concatView(CCNode* left, CCNode* right, float gap);
  // The row is as wide as its children together and is centred in the parent.
  static void centeringNode(CCNode* parent, CCNode* row);
};
