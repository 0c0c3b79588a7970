// @file The casino's registration: its scene loaders.
#include "Classes/ccb/scene/casino/CasinoFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoPoker.h"

void CasinoFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneCasinoPokerBuilderLoader>("CCBSceneCasinoPoker");
}
