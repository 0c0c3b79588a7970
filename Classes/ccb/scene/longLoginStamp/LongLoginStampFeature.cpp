// @file The long-login scenes' registration.
#include "Classes/ccb/scene/longLoginStamp/LongLoginStampFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStamp.h"
#include "Classes/ccb/scene/longLoginStamp/CCBSceneLongLoginStampInfo.h"

// Pairs each loader with a layout name; the second string has the same text as
// CCBSceneLongLoginStampInfo::kLayout, so a rename has to change both.
void LongLoginStampFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneLongLoginStampBuilderLoader>("CCBSceneLongLoginStamp");
  SceneLoaderRegistry::add<CCBSceneLongLoginStampInfoBuilderLoader>("CCBSceneLongLoginStampInfo");
}
