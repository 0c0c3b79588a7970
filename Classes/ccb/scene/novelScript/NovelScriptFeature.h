// @file The story scene's registration.
#pragma once

// Called once from the app entry's feature list.
class NovelScriptFeature {
 public:
  // Registers the story scene's class with the scene loader registry.
  static void registerFeature();
};
