// @file The item screens' registration: the item list's scene loader.
#include "Classes/ccb/scene/item/ItemFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/item/CCBSceneItemList.h"

void ItemFeature::registerFeature() {
  SceneLoaderRegistry::add<Zorvik::CCB::Scene::CCBSceneItemListBuilderLoader>("Zorvik::CCB::Scene::CCBSceneItemList");
}
