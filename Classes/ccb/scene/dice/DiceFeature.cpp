// @file The dice event's registration: its scene loaders.
#include "Classes/ccb/scene/dice/DiceFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceEventStory.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceEventTop.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceGame.h"
#include "Classes/ccb/scene/dice/CCBSceneDiceRaiseCard.h"

// Ties four scene names of the dice event to their builder loaders in SceneLoaderRegistry. Each
// string equals the loader's class name without its BuilderLoader ending, so renaming a scene
// class means changing both.
void DiceFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneDiceEventTopBuilderLoader>("CCBSceneDiceEventTop");
  SceneLoaderRegistry::add<CCBSceneDiceRaiseCardBuilderLoader>("CCBSceneDiceRaiseCard");
  SceneLoaderRegistry::add<CCBSceneDiceEventStoryBuilderLoader>("CCBSceneDiceEventStory");
  SceneLoaderRegistry::add<CCBSceneDiceGameBuilderLoader>("CCBSceneDiceGame");
}
