// @file What the item setting's slots report: a tapped item thumbnail and the deck-menu button.
#pragma once

#include "Classes/ccb/parts/miniVoth/CCBPartsVothItemThumbDelegate.h"

class CCBPartsVothItemCellDelegate : public CCBPartsVothItemThumbDelegate {
 public:
  virtual void pressedDeckMenu() {}
};
