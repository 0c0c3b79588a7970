// @file The common parts' registration: the inner header and the content-view loaders for the platform bridge.
#pragma once

// Called once from the app entry's feature list.
class CommonPartsFeature {
 public:
  // Fills the inner-header calls and the web-view scene loaders of FeatureServices.
  static void registerFeature();
};
