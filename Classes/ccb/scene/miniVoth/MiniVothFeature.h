// @file The mini room's registration: its scene class.
#pragma once

// Called once from the app entry's feature list.
class MiniVothFeature {
 public:
  // Registers the room scene with the scene loader registry.
  static void registerFeature();
};
