// @file The PvP scenes' registration.
#include "Classes/ccb/scene/pvp/PvpFeature.h"

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpBattleAnimeZv.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpEventStory.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnime.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionBattleStartAnime.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPrepare.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionFailedAnime.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpResult.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpRewardList.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpSelectTarget.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpTopZv.h"
#include "Classes/ccb/scene/pvp/CCBSceneWishBattleAnimeZv.h"
#include "Classes/ccb/scene/pvp/PvpBattleResources.h"

// Connects the PvP scenes to the rest of the program at start-up. Each scene's loader is added to
// the registry under a text name equal to its class name, so a scene can be looked up by that
// name. The resource collectors are then handed to the shared intercept manager.
void PvpFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBScenePvpPromotionBattleStartAnimeBuilderLoader>("CCBScenePvpPromotionBattleStartAnime");
  SceneLoaderRegistry::add<CCBScenePvpPromotionAnimeBuilderLoader>("CCBScenePvpPromotionAnime");
  SceneLoaderRegistry::add<CCBScenePvpPromotionFailedAnimeBuilderLoader>("CCBScenePvpPromotionFailedAnime");
  SceneLoaderRegistry::add<CCBScenePvpBattleAnimeZvBuilderLoader>("CCBScenePvpBattleAnimeZv");
  // The name is a plain string that the compiler does not check against the loader type; renaming
  // a scene class means changing both halves of its line and whatever looks it up.
  SceneLoaderRegistry::add<CCBSceneWishBattleAnimeZvBuilderLoader>("CCBSceneWishBattleAnimeZv");
  SceneLoaderRegistry::add<CCBScenePvpRewardListBuilderLoader>("CCBScenePvpRewardList");
  SceneLoaderRegistry::add<CCBScenePvpPrepareBuilderLoader>("CCBScenePvpPrepare");
  SceneLoaderRegistry::add<CCBScenePvpSelectTargetBuilderLoader>("CCBScenePvpSelectTarget");
  SceneLoaderRegistry::add<CCBScenePvpEventStoryBuilderLoader>("CCBScenePvpEventStory");
  SceneLoaderRegistry::add<CCBScenePvpTopZvBuilderLoader>("CCBScenePvpTopZv");
  SceneLoaderRegistry::add<CCBScenePvpResultBuilderLoader>("CCBScenePvpResult");
  // Two scene ids get card collectors here and one of them also a stand image collector, so those
  // two can have their images gathered before they open.
  PvpBattleResources::registerWith(SceneInterceptManager::sharedManager());
}
