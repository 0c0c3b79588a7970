// @file The error popup: a popup master that answers itself; its neutral button leads home.
#pragma once

#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"

class CCBPartsPopupError : public CCBPartsPopupMaster, public CCBPartsPopupMasterDelegate {
 public:
  static CCBPartsPopupError* create(CCNode* parent, CCBReader* reader);
  // Becomes its own delegate.
  void onEnter() override;
  // Changes to the home screen.
  void pressedPopupNeutralButton(CCBPartsPopupMaster* popup) override;
};

class CCBPartsPopupErrorBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsPopupErrorBuilderLoader, CCBPartsPopupError, CCLayerLoader> {
};
