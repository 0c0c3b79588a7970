// @file The title feature's registration.
#include "Classes/ccb/scene/title/TitleFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/title/CCBSceneTitle.h"

// Hands the title screen's loader to the scene loader registry under the name "CCBSceneTitle".
void TitleFeature::registerFeature() { SceneLoaderRegistry::add<CCBSceneTitleBuilderLoader>("CCBSceneTitle"); }
