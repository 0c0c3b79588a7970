// @file The player's data registration: what the platform bridge reads of the cached user rows.
#pragma once

namespace Data {

// Called once from the app entry's feature list.
class PlayerDataFeature {
 public:
  // Fills the quest-point recovery time of FeatureServices from the cached user status.
  static void registerFeature();
};

}  // namespace Data
