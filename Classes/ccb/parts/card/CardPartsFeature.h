// @file The card parts' registration: the web pages' card-detail popup.
#pragma once

// Called once from the app entry's feature list.
class CardPartsFeature {
 public:
  // Fills the card-detail popup of FeatureServices: a master card's art in a button-less
  // full-size popup.
  static void registerFeature();
};
