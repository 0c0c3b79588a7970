// @file The settings screen's registration: its scene loader.
#include "Classes/ccb/scene/mypage/ChangeSettingRegistration.h"

#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/ccb/scene/mypage/CCBSceneChangeSetting.h"

void registerChangeSettingScene() {
  SceneLoaderRegistry::add<CCBSceneChangeSettingBuilderLoader>("CCBSceneChangeSetting");
}
