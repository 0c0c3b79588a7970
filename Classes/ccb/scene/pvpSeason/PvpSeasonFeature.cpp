// @file The season PvP scenes' registration.
#include "Classes/ccb/scene/pvpSeason/PvpSeasonFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/pvpSeason/CCBScenePvpSeasonTop.h"

// Makes the season PvP top loadable by name by adding its builder loader to the scene registry.
void PvpSeasonFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBScenePvpSeasonTopBuilderLoader>("CCBScenePvpSeasonTop");
}
