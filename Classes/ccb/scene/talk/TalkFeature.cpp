// @file The messenger's registration: the scene classes of the talk rooms and the telephone.
#include "Classes/ccb/scene/talk/TalkFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/talk/CCBSceneTalkTelephone.h"
#include "Classes/ccb/scene/talk/CCBSceneTalkTop.h"

void TalkFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneTalkTopBuilderLoader>("CCBSceneTalkTop");
  SceneLoaderRegistry::add<CCBSceneTalkTelephoneBuilderLoader>("CCBSceneTalkTelephone");
}
