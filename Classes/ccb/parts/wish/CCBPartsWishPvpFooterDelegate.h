// @file What the rival panel's footer reports.
#pragma once

#include "Classes/ccb/parts/wish/WishCommon.h"

class CCBPartsWishPvpFooterDelegate {
 public:
  virtual ~CCBPartsWishPvpFooterDelegate() = default;
  // An attack button: its tag is the execute type.
  virtual void pressedAttack(WishCommon::eWishPvpExecuteType type) = 0;
  virtual void pressedEscape() = 0;
};
