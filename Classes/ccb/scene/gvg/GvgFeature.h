// @file The guild battle's registration: its scenes, its state's clearing with data group 25, the running event's id and the playback's stand images.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

// Called once from the app entry's feature list.
class GvgFeature {
 public:
  static void registerFeature();
  // The characters of the kept attack answer's super-cooperation lines (both decks'), which the
  // attack playback (16008) shows.
  static std::vector<SceneInterceptManager::StandImage> collectStandImages();
};
