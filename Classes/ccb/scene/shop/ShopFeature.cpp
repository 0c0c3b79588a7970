// @file The item shops' registration: the scene classes of the shop menu and the shop list.
#include "Classes/ccb/scene/shop/ShopFeature.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/shop/CCBSceneShopList.h"
#include "Classes/ccb/scene/shop/CCBSceneShopMenu.h"

void ShopFeature::registerFeature() {
  SceneLoaderRegistry::add<CCBSceneShopMenuBuilderLoader>("CCBSceneShopMenu");
  SceneLoaderRegistry::add<CCBSceneShopListBuilderLoader>("CCBSceneShopList");
}
