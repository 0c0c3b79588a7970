// @file What the produce play's header tells its owner.
#pragma once

class CCBPartsProduceEventGlobalHeaderDelegate {
 public:
  virtual ~CCBPartsProduceEventGlobalHeaderDelegate() = default;
  // Its button: open the menu.
  virtual void pressedOpenMenuButton() = 0;
};
