// @file The event-story archive's registration: its scene loaders.
#include "Classes/ccb/scene/alleventstory/AllEventStoryFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStory.h"
#include "Classes/ccb/scene/alleventstory/CCBSceneAllEventStoryTop.h"

// Puts the archive's two scene loaders into the registry, each under its scene's class name, a
// plain string that the compiler does not check against the loader.
void AllEventStoryFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneAllEventStoryTopBuilderLoader>("CCBSceneAllEventStoryTop");
  SceneLoaderRegistry::add<CCBSceneAllEventStoryBuilderLoader>("CCBSceneAllEventStory");
}
