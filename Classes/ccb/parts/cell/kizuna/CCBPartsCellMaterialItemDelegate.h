// @file What a material row tells the converge screen: it was tapped.
#pragma once

class CCNode;

class CCBPartsCellMaterialItemDelegate {
 public:
  virtual ~CCBPartsCellMaterialItemDelegate() = default;
  // `value` is the one the screen gave the row with its data.
  virtual void pressedCell(CCNode* cell, int itemType, int value) = 0;
};
