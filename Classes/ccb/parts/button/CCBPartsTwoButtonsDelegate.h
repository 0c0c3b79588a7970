// @file What the owner of a two-button row is told; it answers either call or both.
#pragma once

#include "Classes/ccb/parts/button/CCBPartsTwoButtons.h"

class CCBPartsTwoButtonsDelegate {
 public:
  virtual ~CCBPartsTwoButtonsDelegate() = default;

  virtual void buttonClicked(CCObject* sender) { (void)sender; }
  virtual void buttonClicked(CCBPartsTwoButtons::ETwoButtonType type) { (void)type; }
};
