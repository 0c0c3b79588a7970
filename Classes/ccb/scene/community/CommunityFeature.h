// @file The community board's registration: its scene classes.
#pragma once

// Called once from the app entry's feature list.
class CommunityFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
