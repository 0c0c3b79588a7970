// @file The start-up download feature's registration.
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloadWebView.h"
#include "Classes/ccb/scene/downloading/CCBSceneDownloading.h"
#include "Classes/core/GameDataManager.h"
#include "platform/FeatureServices.h"

namespace {

// Connects the start-up download scenes to the app's shared registries. registerFeature puts two
// scene loaders, one service provider and the home intercept row in place, and fill and
// interceptHome then run when those registries call them.
void fill(FeatureServices& services) {
  services.bpFullRecoveryTime = [] { return Data::GameDataManager::sharedManager()->getPvpBpMaxRecoveryTime(); };
}

}  // namespace

bool DownloadingFeature::interceptHome(int /*sceneId*/) {
  if (SceneManager* manager = SceneManager::getInstance()) manager->hideLoadingIndicator();
  // Runs even when there is no scene manager, since only the indicator call depends on one.
  MyPageManager::sharedManager()->upDateScene();
  return true;
}

void DownloadingFeature::registerFeature() {
  // The name is the lookup key, so a scene has to be asked for by exactly this text.
  SceneLoaderRegistry::add<CCBSceneDownloadingBuilderLoader>("CCBSceneDownloading");
  SceneLoaderRegistry::add<CCBSceneDownloadWebViewBuilderLoader>("CCBSceneDownloadWebView");
  FeatureServices::get().addProvider(&fill);
  SceneInterceptRows::get().setRow(kSceneIdHome, &DownloadingFeature::interceptHome);
}
