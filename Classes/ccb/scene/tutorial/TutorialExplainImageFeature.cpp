// @file The explanation image scene's registration.
#include "Classes/ccb/scene/tutorial/TutorialExplainImageFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/tutorial/CCBSceneTutorialExplainImage.h"

// Adds the stacked-image scene's builder loader to the scene registry under the class's own name,
// given as a string.
void TutorialExplainImageFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneTutorialExplainImageBuilderLoader>("CCBSceneTutorialExplainImage");
}
