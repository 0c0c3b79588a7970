// @file The title feature's registration: the title screen's loader.
#pragma once

// Called once from the app entry's feature list.
class TitleFeature {
 public:
  // Registers CCBSceneTitle (scene 2) with the scene loader registry.
  static void registerFeature();
};
