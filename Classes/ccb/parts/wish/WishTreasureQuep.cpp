// @file The treasure opening's quest-point test.
#include "Classes/ccb/parts/wish/WishTreasureQuep.h"

unsigned WishTreasureQuep::threshold(int ratePercent, int maxQuep) {
  const float value = static_cast<float>(ratePercent) / 100.0f * static_cast<float>(maxQuep);
  // A negative product has no unsigned value; nothing is asked then.
  if (!(value > 0.0f)) return 0u;
  return static_cast<unsigned>(value);
}

bool WishTreasureQuep::enough(int ratePercent, int maxQuep, int quep) {
  return static_cast<unsigned>(quep) >= threshold(ratePercent, maxQuep);
}
