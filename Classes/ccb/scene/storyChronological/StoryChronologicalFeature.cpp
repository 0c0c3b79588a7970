// @file The story chronology's registration: its scene loader.
#include "Classes/ccb/scene/storyChronological/StoryChronologicalFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/storyChronological/CCBSceneStoryChronologicalTop.h"

void StoryChronologicalFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneStoryChronologicalTopBuilderLoader>("CCBSceneStoryChronologicalTop");
}
