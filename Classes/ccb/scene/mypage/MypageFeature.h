// @file The home screen's registration.
#pragma once

// Called once from the app entry's feature list. Registers the home's scene classes, one per
// line of its list, and the maker of the card slide that the home manager keeps.
class MypageFeature {
 public:
  static void registerFeature();
};
