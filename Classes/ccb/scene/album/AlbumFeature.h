// @file The album's registration: the scene classes of the album and the multi-character viewer.
#pragma once

// Called once from the app entry's feature list.
class AlbumFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
