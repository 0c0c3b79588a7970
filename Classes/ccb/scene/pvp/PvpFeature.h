// @file The PvP scenes' registration.
#pragma once

// Called once from the app entry's feature list.
class PvpFeature {
 public:
  static void registerFeature();
};
