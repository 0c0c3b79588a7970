// @file The opening drama's registration.
#include "Classes/ccb/scene/drama/DramaFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/drama/CCBSceneDrama.h"

// Maps the scene name "CCBSceneDrama" to its builder loader in the scene loader registry.
void DramaFeature::registerFeature() { SceneLoaderRegistry::add<CCBSceneDramaBuilderLoader>("CCBSceneDrama"); }
