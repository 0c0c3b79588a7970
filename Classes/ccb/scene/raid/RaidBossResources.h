// @file What the raid boss playback scenes (14011, 14511) need on the device before they open.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

class RaidBossResources {
 public:
  static constexpr int kScenePlayback = 14011;
  static constexpr int kSceneReversePlayback = 14511;
  // The card ids of the stored boss-execute answer's front cards that the card box holds, in order.
  static std::vector<int> collectCards();
  // Registers the card collector of both playback scenes.
  static void registerWith(SceneInterceptManager* manager);
};
