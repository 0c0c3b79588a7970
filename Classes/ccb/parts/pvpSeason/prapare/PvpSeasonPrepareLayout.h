// @file Where the versus panel's thumbnails end their fly-in, worked out without a scene: the
// player's cards run right of the captain and the opponent's left of theirs, 60 points apart, each
// with its attached cards in a two-by-two grid.
#pragma once

#include "engine/base/CCGeometry.h"

class PvpSeasonPrepareLayout {
 public:
  static constexpr float kDesignWidth = 320;
  static constexpr float kCardStep = 60;
  static constexpr float kAttachedScale = 0.38f;
  static constexpr float kAttachedStep = 27;
  static constexpr float kPlateSlideTime = 0.2f;
  static constexpr float kCardFlyTime = 0.2f;

  // Main card `index` (from 0): the player's at captain x + 60·index, the opponent's at x − 60·index.
  static CCPoint mainCardEnd(const CCPoint& captain, int index, bool opponent);
  // Attached card `k` (0 to 3) of the main card at `mainEnd`: (x − 1, y − 27), 27 right for odd
  // k, 27 lower for k from 2.
  static CCPoint attachedCardEnd(const CCPoint& mainEnd, int k);
};
