// @file The PvP deck feature's registration.
#pragma once

class PvpDeckFeature {
 public:
  // The season phase behind the deck cache, the deck-form change that lands on the season
  // deck form while a season is announced, running or showing results, and the season party
  // screens, which open on their layouts.
  static void registerFeature();
  // The row of the deck form: 2250 during a season, else 2200, without a second intercept.
  static bool interceptDeckForm(int sceneId);
};
