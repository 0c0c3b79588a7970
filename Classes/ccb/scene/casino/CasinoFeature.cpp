// @file The casino's registration: its scene loaders.
#include "Classes/ccb/scene/casino/CasinoFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoPoker.h"
#include "Classes/ccb/scene/casino/CCBSceneCasinoTop.h"

// Ties the casino's top and poker scene names to their builder loaders in the scene loader
// registry, so each scene can be built by name.
void CasinoFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneCasinoTopBuilderLoader>("CCBSceneCasinoTop");
  SceneLoaderRegistry::add<CCBSceneCasinoPokerBuilderLoader>("CCBSceneCasinoPoker");
}
