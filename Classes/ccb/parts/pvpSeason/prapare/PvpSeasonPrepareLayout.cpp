// @file Where the versus panel's thumbnails end their fly-in.
#include "Classes/ccb/parts/pvpSeason/prapare/PvpSeasonPrepareLayout.h"

// Works out card end positions by plain arithmetic: with the captain at x 40, the player's main
// card 2 lands at 160, its attached card 3 at 186 and 54 lower.
CCPoint PvpSeasonPrepareLayout::mainCardEnd(const CCPoint& captain, int index, bool opponent) {
  const float step = kCardStep * static_cast<float>(index);
  return CCPoint(opponent ? captain.x - step : captain.x + step, captain.y);
}

CCPoint PvpSeasonPrepareLayout::attachedCardEnd(const CCPoint& mainEnd, int k) {
  const float x = mainEnd.x - 1 + (k % 2 == 1 ? kAttachedStep : 0);
  const float y = mainEnd.y - kAttachedStep - (k >= 2 ? kAttachedStep : 0);
  return CCPoint(x, y);
}
