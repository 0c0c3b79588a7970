// @file The common parts' registration: the inner header, the content-view loaders and the touch guard.
#pragma once

// Called once from the app entry's feature list.
class CommonPartsFeature {
 public:
  // Fills the inner-header calls and the web-view scene loaders of FeatureServices, and gives
  // the scene manager its touch guard.
  static void registerFeature();
};
