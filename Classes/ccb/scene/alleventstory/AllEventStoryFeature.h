// @file The event-story archive's registration.
#pragma once

// Called once from the app entry's feature list.
class AllEventStoryFeature {
 public:
  // Registers the archive top's and the event story list's scene classes.
  static void registerFeature();
};
