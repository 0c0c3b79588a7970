// @file The greetings' registration: its scene class.
#include "Classes/ccb/scene/greeting/GreetingFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/greeting/CCBSceneGreetingTop.h"

void GreetingFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneGreetingTopBuilderLoader>("CCBSceneGreetingTop");
}
