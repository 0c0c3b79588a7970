// @file The gacha's registration: the scene classes of the gacha top, its draw presentations and of the
// card-select gacha.
#include "Classes/ccb/scene/gacha/GachaFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaAnimeStart.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaCardSelect.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaChanceUpAnime.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaChanceUpPrepare.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaOncemore.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaTop.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaTransAnime.h"
#include "Classes/ccb/scene/gacha/CCBSceneSugorokuZv.h"

void GachaFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneGachaTopBuilderLoader>("CCBSceneGachaTop");
  SceneLoaderRegistry::add<CCBSceneGachaAnimeStartBuilderLoader>("CCBSceneGachaAnimeStart");
  SceneLoaderRegistry::add<CCBSceneGachaTransAnimeBuilderLoader>("CCBSceneGachaTransAnime");
  SceneLoaderRegistry::add<CCBSceneSugorokuZvBuilderLoader>("CCBSceneSugorokuZv");
  SceneLoaderRegistry::add<CCBSceneGachaChanceUpPrepareBuilderLoader>("CCBSceneGachaChanceUpPrepare");
  SceneLoaderRegistry::add<CCBSceneGachaChanceUpAnimeBuilderLoader>("CCBSceneGachaChanceUpAnime");
  SceneLoaderRegistry::add<CCBSceneGachaOncemoreBuilderLoader>("CCBSceneGachaOncemore");
  SceneLoaderRegistry::add<CCBSceneGachaCardSelectBuilderLoader>("CCBSceneGachaCardSelect");
}
