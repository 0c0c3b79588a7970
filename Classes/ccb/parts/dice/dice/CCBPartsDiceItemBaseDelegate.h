// @file What a dice item reports to the dice board screen.
#pragma once

#include "Classes/ccb/parts/dice/dice/CCBPartsDiceItemBase.h"

class CCBPartsDiceItemBaseDelegate {
 public:
  virtual ~CCBPartsDiceItemBaseDelegate() = default;
  // A throw of the kind with its value (1, or the special die's id).
  virtual void startDiceAnimation(CCBPartsDiceItemBase::eDiceType kind, int value) = 0;
  // The same, as the extra throw after a three-dice throw.
  virtual void throwExtraDice(CCBPartsDiceItemBase::eDiceType kind, int value) = 0;
  // The normal die has no points left.
  virtual void showItemUsePopup(bool fromShop) = 0;
  // A special die of which none is held.
  virtual void showShopPopup() = 0;
  // A touch began (true) or ended (false) on the item.
  virtual void onDiceItemScrollScrollLock(bool lock, CCBPartsDiceItemBase::eDiceType kind) = 0;
};
