// @file What scene 6008 needs on the device before it opens: card images and stand images of the stored battle.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

// Reads the PvP hand-over record; each id appears once, in deck order.
class PvpBattleResources {
 public:
  // Picks the back members of both sides (stored in the record), then answers the cards of both
  // decks: main cards, their back cards, and the picked back members.
  static std::vector<int> collectCards();
  // The characters of the battle's super-cooperation cut-in lines, in the pose each line asks.
  static std::vector<SceneInterceptManager::StandImage> collectStandImages();
  // Registers both collectors of scene 6008 with the manager.
  static void registerWith(SceneInterceptManager* manager);
};
