// @file The app entry's one list of feature registrations.
#pragma once

// Each feature folder has one registration function that plugs the feature in: its scene
// classes into SceneLoaderRegistry, its answers to the platform bridge into FeatureServices
// (and, as features come, its group clearing and scene-intercept rows). Nothing central names a
// feature but this list.
class AppFeatures {
 public:
  // Runs every registration once; later calls do nothing. The library runs it as it loads, so
  // the bridge and every scene see the features from the first call on.
  static void registerAll();
};
