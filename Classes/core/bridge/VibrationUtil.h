// @file The vibration the game asks of the device.
#pragma once

class VibrationUtil {
 public:
  // A short vibration (100 ms) when a gacha card opens.
  static void gachaVibration();
};
