// @file The story menu and story select screens' registration.
#pragma once

// Called once from the app entry's feature list.
class StorySelectFeature {
 public:
  // Registers the story top's and the story select screen's scene classes.
  static void registerFeature();
};
