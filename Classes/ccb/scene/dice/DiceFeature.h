// @file The dice event's registration.
#pragma once

// Called once from the app entry's feature list.
class DiceFeature {
 public:
  // Registers the dice event top's scene class.
  static void registerFeature();
};
