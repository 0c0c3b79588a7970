// @file What the event menu's content tells its owner.
#pragma once

class CCBPartsProduceEventContainerMenuDelegate {
 public:
  virtual ~CCBPartsProduceEventContainerMenuDelegate() = default;
  // The tag of the pressed button: 0 home, 1 gacha, 2 shop, 3 the event's top.
  virtual void pressedMenuButton(int tag) = 0;
};
