// @file The story chronology's registration.
#pragma once

// Called once from the app entry's feature list.
class StoryChronologicalFeature {
 public:
  // Registers the chronology's scene class.
  static void registerFeature();
};
