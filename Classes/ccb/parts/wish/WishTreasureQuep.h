// @file Whether the player's quest points pay for a treasure opening: the threshold is the
// configured percentage of the maximum, in single precision, truncated, compared unsigned.
#pragma once

class WishTreasureQuep {
 public:
  static constexpr const char* kRateKey = "WISH_TREASURE_VITAL_CONSUMPTION_RATE";

  // floor(rate / 100 x maximum) in single precision; 0 for a rate or maximum below 0.
  static unsigned threshold(int ratePercent, int maxQuep);
  static bool enough(int ratePercent, int maxQuep, int quep);
};
