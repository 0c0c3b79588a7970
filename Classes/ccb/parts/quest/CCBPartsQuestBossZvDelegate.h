// @file What the boss figure tells its owner: a finished timeline.
#pragma once

#include "Classes/ccb/parts/quest/CCBPartsQuestBossZv.h"

class CCBPartsQuestBossZvDelegate {
 public:
  virtual ~CCBPartsQuestBossZvDelegate() = default;
  // The finished timeline's id; -1 for a timeline the figure does not know.
  virtual void onQuestBossAnimationCompleted(CCBPartsQuestBossZv::AnimeId id) = 0;
};
