// @file The community board's registration: its scene classes.
#include "Classes/ccb/scene/community/CommunityFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/community/CCBSceneCommunityTop.h"
#include "Classes/ccb/scene/community/CCBSceneCommunityTopicBBS.h"
#include "Classes/ccb/scene/community/CCBSceneCommunityTopicCheck.h"
#include "Classes/ccb/scene/community/CCBSceneCommunityTopicCreate.h"

// Pairs each community scene's name with the loader that builds it. The classes add no behaviour
// of their own to the layout-only base, so a new page of this kind needs just its header and one
// line here. The names are plain strings, which the compiler can't check against the loader type.
void CommunityFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneCommunityTopBuilderLoader>("CCBSceneCommunityTop");
  SceneLoaderRegistry::add<CCBSceneCommunityTopicBBSBuilderLoader>("CCBSceneCommunityTopicBBS");
  SceneLoaderRegistry::add<CCBSceneCommunityTopicCheckBuilderLoader>("CCBSceneCommunityTopicCheck");
  SceneLoaderRegistry::add<CCBSceneCommunityTopicCreateBuilderLoader>("CCBSceneCommunityTopicCreate");
}
