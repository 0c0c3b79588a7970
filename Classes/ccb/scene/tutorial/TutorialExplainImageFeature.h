// @file The explanation image scene's registration.
#pragma once

// Called once from the app entry's feature list.
class TutorialExplainImageFeature {
 public:
  static void registerFeature();
};
