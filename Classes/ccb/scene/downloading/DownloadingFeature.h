// @file The start-up download feature's registration: the download scene, the home arrival row and the BP recovery time.
#pragma once

// Called once from the app entry's feature list.
class DownloadingFeature {
 public:
  static constexpr int kSceneIdHome = 1000;

  // Registers the download scene's loader, puts the row of scene 1000 into the scene manager's
  // intercept rows and answers the BP full-recovery time from the last home answer.
  static void registerFeature();
  // The row of scene 1000: the indicator that the change showed goes once, the arrival chain
  // runs, and the change is taken over (the chain enters home directly when it ends).
  static bool interceptHome(int sceneId);
};
