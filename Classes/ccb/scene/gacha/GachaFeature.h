// @file The gacha's registration: the scene classes of its draw presentations and of the card-select gacha.
#pragma once

// Called once from the app entry's feature list.
class GachaFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
