// @file What the owner of a common button is told.
#pragma once

#include "engine/ui/CCControlTypes.h"

class CCBPartsButtonCommonDelegate {
 public:
  virtual ~CCBPartsButtonCommonDelegate() = default;

  virtual void pressedCommonButton(CCObject* sender, unsigned int controlEvent) = 0;
};
