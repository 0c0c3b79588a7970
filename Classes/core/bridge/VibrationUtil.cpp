// @file The vibration the game asks of the device.
#include "Classes/core/bridge/VibrationUtil.h"

#include "platform/JavaBridgeJNI.h"

void VibrationUtil::gachaVibration() { callVibrationJNI(100); }
