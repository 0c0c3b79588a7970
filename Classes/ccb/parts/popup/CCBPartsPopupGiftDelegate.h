// @file What the presents popup tells the popup that opened it.
#pragma once

#include "Classes/ccb/parts/popup/CCBPartsPopupMasterTypes.h"

class CCBPartsPopupMaster;

class CCBPartsPopupGiftDelegate {
 public:
  virtual ~CCBPartsPopupGiftDelegate() = default;
  virtual void endRemoveGiftPopupAnimation(CCBPartsPopupMaster* /*popup*/, PopupMasterTypes::PopupButtonType /*type*/) {}
  // The counts of pending notices may have changed.
  virtual void updateNoticeData() {}
  // The presents popup has closed.
  virtual void closePopup() {}
};
