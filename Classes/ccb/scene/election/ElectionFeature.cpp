// @file The election's registration.
#include "Classes/ccb/scene/election/ElectionFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/election/CCBSceneElectionDetail.h"
#include "Classes/ccb/scene/election/CCBSceneElectionTop.h"

// Puts the builder loaders of the election's top and detail scenes into the scene loader registry,
// each under its scene's class name.
void ElectionFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneElectionTopBuilderLoader>("CCBSceneElectionTop");
  SceneLoaderRegistry::add<CCBSceneElectionDetailBuilderLoader>("CCBSceneElectionDetail");
}
