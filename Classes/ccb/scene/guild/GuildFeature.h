// @file The guild feature's registration: the guild top row of the scene intercept and the guild operations others call.
#pragma once

// Called once from the app entry's feature list.
class GuildFeature {
 public:
  static constexpr int kSceneIdGuildTop = 12000;

  // Fills the web-view bridge's guild operations and the notice popup's guild hook, puts the
  // row of scene 12000 into the scene manager's intercept rows and registers the guild scenes.
  static void registerFeature();
  // The row of scene 12000: the indicator the change showed goes once, and the player's own
  // guild top is asked for (it opens the guild top or the entrance).
  static bool interceptGuildTop(int sceneId);
};
