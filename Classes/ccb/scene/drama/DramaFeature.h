// @file The opening drama's registration: its scene class.
#pragma once

// Called once from the app entry's feature list.
class DramaFeature {
 public:
  static void registerFeature();
};
