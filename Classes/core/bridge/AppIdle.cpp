// @file The keep-screen-on switch.
#include "Classes/core/bridge/AppIdle.h"

#include "platform/JavaBridgeJNI.h"

void AppIdle::setAppIdle(bool keep) { setKeepScreenFlagJNI(keep); }
