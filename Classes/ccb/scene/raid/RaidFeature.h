// @file The raids' registration: the loaders of their parts and scenes.
#pragma once

// Called once from the app entry's feature list.
class RaidFeature {
 public:
  static void registerFeature();
};
