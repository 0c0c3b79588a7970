// @file The story menu and story select screens' registration: their scene loaders.
#include "Classes/ccb/scene/storySelect/StorySelectFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/storySelect/CCBSceneStorySelect.h"
#include "Classes/ccb/scene/storySelect/CCBSceneStoryTop.h"

void StorySelectFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneStoryTopBuilderLoader>("CCBSceneStoryTop");
  SceneLoaderRegistry::add<CCBSceneStorySelectBuilderLoader>("CCBSceneStorySelect");
}
