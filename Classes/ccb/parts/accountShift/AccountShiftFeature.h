// @file The data-transfer panel's registration: the navigator that the data-transfer popup hosts.
#pragma once

// Called once from the app entry's feature list.
class AccountShiftFeature {
 public:
  // Registers the navigator as the popup panel "CCBPartsAccountShiftNaviController", made with
  // the host popup's tag.
  static void registerFeature();
};
