// @file The popups' registration: the common popups the platform bridge and the web views open.
#pragma once

// Called once from the app entry's feature list.
class PopupFeature {
 public:
  // Fills the popup operations of FeatureServices with the popup factories and closes popups
  // through the popup master.
  static void registerFeature();
};
