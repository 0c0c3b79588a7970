// @file The PvP scenes' registration.
#include "Classes/ccb/scene/pvp/PvpFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionAnime.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionBattleStartAnime.h"
#include "Classes/ccb/scene/pvp/CCBScenePvpPromotionFailedAnime.h"

void PvpFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBScenePvpPromotionBattleStartAnimeBuilderLoader>("CCBScenePvpPromotionBattleStartAnime");
  SceneLoaderRegistry::add<CCBScenePvpPromotionAnimeBuilderLoader>("CCBScenePvpPromotionAnime");
  SceneLoaderRegistry::add<CCBScenePvpPromotionFailedAnimeBuilderLoader>("CCBScenePvpPromotionFailedAnime");
}
