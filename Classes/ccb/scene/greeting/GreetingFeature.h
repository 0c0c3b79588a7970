// @file The greetings' registration: its scene classes.
#pragma once

// Called once from the app entry's feature list.
class GreetingFeature {
 public:
  // Registers the scene classes with the scene loader registry.
  static void registerFeature();
};
