// @file The dice event's registration.
#pragma once

// Called once from the app entry's feature list.
class DiceFeature {
 public:
  // Registers the scene classes of the dice event top, the raise card screen and the story list.
  static void registerFeature();
};
