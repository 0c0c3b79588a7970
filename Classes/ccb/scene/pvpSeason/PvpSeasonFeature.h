// @file The season PvP scenes' registration.
#pragma once

// Called once from the app entry's feature list.
class PvpSeasonFeature {
 public:
  static void registerFeature();
};
