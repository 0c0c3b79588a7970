// @file The wish event's registration.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

// Called once from the app entry's feature list.
class WishFeature {
 public:
  static constexpr int kSceneBattleReplay = 15005;

  // Registers the wish top's and the story list's scene classes, and what the rival battle's
  // replay needs on the device before it opens.
  static void registerFeature();

  // The cards of both decks of the stored rival battle (main cards, their back cards, the
  // reserve), each once in deck order; nothing without a wish record.
  static std::vector<int> collectCards();
  // The characters of the stored battle's super-cooperation lines, in the pose each line asks.
  static std::vector<SceneInterceptManager::StandImage> collectStandImages();
};
