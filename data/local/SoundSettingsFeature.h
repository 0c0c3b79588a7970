// @file The sound settings' registration: the player's sound switches and volumes for the platform bridge.
#pragma once

namespace Data {

// Called once from the app entry's feature list.
class SoundSettingsFeature {
 public:
  // Fills the sound switches, the navigation voice switch and the three volumes of
  // FeatureServices from the user settings.
  static void registerFeature();
};

}  // namespace Data
