// @file The school map's registration: the services it gives other features.
#pragma once

// Called once from the app entry's feature list.
class SchoolMapFeature {
 public:
  // The story stage's weather layout: the game clock's current weather text.
  static void registerFeature();
};
