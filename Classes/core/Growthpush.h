// @file The push-analytics calls, which this build answers without doing anything.
#pragma once

class Growthpush {
 public:
  static void trackEventGrowthpush(const char* /*event*/) {}
  static void trackEventGrowthpush2(const char* /*event*/, const char* /*value*/) {}
  static void setTagGrowthpush(const char* /*name*/) {}
  static void setTagGrowthpush2(const char* /*name*/, const char* /*value*/) {}
};

void trackEventGrowthpushJNI(const char* event);
void trackEventGrowthpush2JNI(const char* event, const char* value);
void setTagGrowthpushJNI(const char* name);
void setTagGrowthpush2JNI(const char* name, const char* value);

