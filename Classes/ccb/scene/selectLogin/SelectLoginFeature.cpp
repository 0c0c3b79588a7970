// @file The select-login student choice feature's registration.
#include "Classes/ccb/scene/selectLogin/SelectLoginFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/selectLogin/CCBSceneSelectLoginCharacter.h"

// Ties the layout name to its builder loader in the registry, so the choice scene can be built by
// name.
void SelectLoginFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneSelectLoginCharacterBuilderLoader>("CCBSceneSelectLoginCharacter");
}
