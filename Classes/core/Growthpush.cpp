// @file The push-analytics calls, which this build answers without doing anything.
#include "Classes/core/Growthpush.h"

void trackEventGrowthpushJNI(const char* /*event*/) {}
void trackEventGrowthpush2JNI(const char* /*event*/, const char* /*value*/) {}
void setTagGrowthpushJNI(const char* /*name*/) {}
void setTagGrowthpush2JNI(const char* /*name*/, const char* /*value*/) {}

