// @file What scene 6008 needs on the device before it opens: card images and stand images of the stored battle.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

// Reads the PvP hand-over record; each id appears once, in deck order.
class PvpBattleResources {
 public:
  static constexpr int kScenePrepare = 6001;
  // Picks the back members of both sides (stored in the record), then answers the cards of both
  // decks: main cards, their back cards, and the picked back members.
  static std::vector<int> collectCards();
  // The characters of the battle's super-cooperation cut-in lines, in the pose each line asks.
  static std::vector<SceneInterceptManager::StandImage> collectStandImages();
  // The chosen opponent's cards for the preparation (6001): its main cards and their back cards.
  static std::vector<int> collectOpponentCards();
  // Registers both collectors of scene 6008 and the card collector of 6001 with the manager.
  static void registerWith(SceneInterceptManager* manager);
};
