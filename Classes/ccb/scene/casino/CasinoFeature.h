// @file The casino's registration.
#pragma once

// Called once from the app entry's feature list.
class CasinoFeature {
 public:
  // Registers the casino's scene classes.
  static void registerFeature();
};
