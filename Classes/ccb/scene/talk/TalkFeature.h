// @file The messenger's registration: the scene classes of the talk rooms and the telephone.
#pragma once

// Called once from the app entry's feature list.
class TalkFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
