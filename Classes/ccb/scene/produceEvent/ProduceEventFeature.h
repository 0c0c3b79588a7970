// @file The produce event's registration.
#pragma once

// Called once from the app entry's feature list.
class ProduceEventFeature {
 public:
  static void registerFeature();
  // The event menu's way home: the two kept words of the hand-over record go back to 0.
  static void clearMenuFlags();
};
