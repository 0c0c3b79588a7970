// @file The election's registration: its scene classes.
#pragma once

// Called once from the app entry's feature list.
class ElectionFeature {
 public:
  // Registers the election top and the detail scene with the scene loader registry.
  static void registerFeature();
};
