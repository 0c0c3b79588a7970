// @file Tags and events of the push service, handed to the Java side.
#pragma once

class GrowthpushSupport_ {
 public:
  static void setTagGrowthpush(const char* name);
  // The Java side receives (value, name).
  static void setTagGrowthpush(const char* name, const char* value);
  static void trackEventGrowthpush(const char* name);
  static void trackEventGrowthpush(const char* name, const char* value);
};
