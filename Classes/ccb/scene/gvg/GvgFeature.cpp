// @file The guild battle's registration.
#include "Classes/ccb/scene/gvg/GvgFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/Work/GvgManager.h"
#include "Classes/Work/GvgWork.h"
#include "Classes/ccb/parts/pvp/CCBPartsSCSkillEffect.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleAnimeZv.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleCombo.h"
#include "Classes/ccb/scene/gvg/CCBSceneGvgBattleResonance.h"
#include "Classes/core/GameDataManager.h"
#include "platform/FeatureServices.h"

namespace {

constexpr SceneInterceptManager::SceneId kSceneIdPlayback = 16008;

void fill(FeatureServices& services) {
  services.gvgEventId = [] { return Work::GvgWork::getGvgEventId(); };
}

}  // namespace

std::vector<SceneInterceptManager::StandImage> GvgFeature::collectStandImages() {
  return SceneInterceptManager::standImagesOf(GvgManager::sharedManager()->battleParam().superCooperationSerifMap,
                                              CCBPartsSCSkillEffect::kCostumeType);
}

void GvgFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneGvgBattleAnimeZvBuilderLoader>("CCBSceneGvgBattleAnimeZv");
  SceneLoaderRegistry::add<CCBSceneGvgBattleComboBuilderLoader>("CCBSceneGvgBattleCombo");
  SceneLoaderRegistry::add<CCBSceneGvgBattleResonanceBuilderLoader>("CCBSceneGvgBattleResonance");
  FeatureServices::get().addProvider(&fill);
  Data::GameDataManager::addGroupClearer(Data::GameDataManager::GAME_DATA_GROUP_GVG, &GvgManager::releaseManager);
  SceneInterceptManager::sharedManager()->registerStandImageCollector(kSceneIdPlayback, &GvgFeature::collectStandImages);
}
