// @file What the produce play's item panel tells its owner.
#pragma once

class CCBPartsProduceItemPanelDelegate {
 public:
  virtual ~CCBPartsProduceItemPanelDelegate() = default;
  // 0 use the item, 1 talk without it, 2 get it in the shop, 3 the help.
  virtual void pressedItemPanel(int index) = 0;
};
