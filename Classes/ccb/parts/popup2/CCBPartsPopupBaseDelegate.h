// @file What a light popup tells its owner when its closing zoom has ended.
#pragma once

#include "Classes/ccb/parts/popup2/CCBPartsPopupBaseTypes.h"

class CCBPartsPopupBase;

class CCBPartsPopupBaseDelegate {
 public:
  virtual ~CCBPartsPopupBaseDelegate() = default;
  // The popup is hidden; the owner removes it.
  virtual void endClosePopupAnimation(CCBPartsPopupBase* sender, PopupBaseTypes::eButtonType type) = 0;
};
