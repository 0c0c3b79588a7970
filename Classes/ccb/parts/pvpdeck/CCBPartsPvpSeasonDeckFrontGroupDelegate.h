// @file What the season front group tells its owner: the front group's taps and a tap on a crown lock.
#pragma once

#include "Classes/ccb/parts/pvpdeck/CCBPartsPvpDeckFrontGroupDelegate.h"

class CCBPartsPvpSeasonDeckFrontGroupDelegate : public CCBPartsPvpDeckFrontGroupDelegate {
 public:
  // The lock of support slot 1 to 5.
  virtual void pressedCrownLock(int /*lockNumber*/) {}
};
