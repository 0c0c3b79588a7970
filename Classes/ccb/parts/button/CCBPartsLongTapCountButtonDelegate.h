// @file What the owner of a long-tap count button is told.
#pragma once

#include "Classes/ccb/parts/button/CCBPartsLongTapCountButton.h"

class CCBPartsLongTapCountButtonDelegate {
 public:
  virtual ~CCBPartsLongTapCountButtonDelegate() = default;

  // A plain tap (kTapTypeTap) or one long-press tick (kTapTypeLongTap).
  virtual void pressedLongTapButton(CCBPartsLongTapCountButton::eTapType type, CCBPartsLongTapCountButton* button) = 0;
};
