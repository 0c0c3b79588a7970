// @file The tutorial's registration: scene 100 as the tutorial's next step, and the partner the server reports.
#pragma once

// Called once from the app entry's feature list.
class NovelTutorialFeature {
 public:
  static constexpr int kSceneIdTutorialNext = 100;

  // Puts the row of scene 100 into the scene manager's intercept rows and lets the tutorial
  // work hand the server's partner character to the tutorial manager.
  static void registerFeature();
  // The row of scene 100: the indicator that the change showed goes (twice), the tutorial's
  // next step runs, and the change is taken over.
  static bool interceptTutorialNext(int sceneId);
};
