// @file What scene 7008 needs on the device before it opens: the chapter's main card image.
#pragma once

#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"

class QuestBossResources {
 public:
  static constexpr int kSceneBoss = 7008;
  // The chapter character card of the quest hand-over record; none without a record or card.
  static std::vector<int> collectCards();
  // Registers the card collector of scene 7008.
  static void registerWith(SceneInterceptManager* manager);
};
