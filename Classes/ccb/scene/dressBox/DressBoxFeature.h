// @file The costume box's registration: its scene classes.
#pragma once

// Called once from the app entry's feature list.
class DressBoxFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
