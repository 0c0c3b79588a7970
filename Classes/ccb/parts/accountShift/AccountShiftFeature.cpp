// @file The data-transfer panel's registration.
#include "Classes/ccb/parts/accountShift/AccountShiftFeature.h"

#include "Classes/ccb/parts/accountShift/CCBPartsAccountShiftNaviController.h"
#include "Classes/popup/PopupPanels.h"

// Registers a factory that builds the navigator from its layout and passes on the host popup's
// tag, by which the navigator later finds that popup to close it; a failed load yields null.
void AccountShiftFeature::registerFeature() {
  PopupPanels::add(PopupPanels::kAccountShiftNaviController, [](const PopupPanelArgs& args) -> CCNode* {
    CCBPartsAccountShiftNaviController* navigator = CCBPartsAccountShiftNaviController::createFromCCB();
    if (navigator) navigator->setPopupTag(args.value);
    return navigator;
  });
}
