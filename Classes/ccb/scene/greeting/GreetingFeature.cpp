// @file The greetings' registration: its scene classes (the greeting top and the message screen).
#include "Classes/ccb/scene/greeting/GreetingFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/parts/greeting/CCBSceneMessage.h"
#include "Classes/ccb/scene/greeting/CCBSceneGreetingTop.h"

void GreetingFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneGreetingTopBuilderLoader>("CCBSceneGreetingTop");
  SceneLoaderRegistry::add<CCBSceneMessageBuilderLoader>("CCBSceneMessage");
}
