// @file The long-login scenes' registration.
#pragma once

// Called once from the app entry's feature list.
class LongLoginStampFeature {
 public:
  static void registerFeature();
};
