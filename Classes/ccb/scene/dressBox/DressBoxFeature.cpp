// @file The costume box's registration: its scene classes.
#include "Classes/ccb/scene/dressBox/DressBoxFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/dressBox/CCBSceneDressBoxResult.h"
#include "Classes/ccb/scene/dressBox/CCBSceneDressBoxTop.h"

// Adds the costume box's two scene loaders to the registry, each under the name of the scene class
// it makes, top page first.
void DressBoxFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneDressBoxTopBuilderLoader>("CCBSceneDressBoxTop");
  SceneLoaderRegistry::add<CCBSceneDressBoxResultBuilderLoader>("CCBSceneDressBoxResult");
}
