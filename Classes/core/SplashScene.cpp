// @file The first scene: shows the loading indicator and moves to the opening drama or the title.
#include "Classes/core/SplashScene.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/bridge/FoxPlugin.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "platform/OSPluginManager.h"

namespace Zorvik {

// Builds the splash scene and leaves it once its entry transition is over. Entering the layer
// sends the start-up calls to the plugin; the end of the transition then leads to
// checkAndMoveScene, at once or after a delay for a push launch. The user defaults carry the
// first-launch decision from one launch to the next.
CCScene* SplashScene::scene() {
  BasicScene* scene = BasicScene::create(0);
  if (!scene) return nullptr;
  // If the layer cannot be created, the scene is still returned, without it.
  if (SplashScene* layer = SplashScene::create()) scene->addChild(layer);
  return scene;
}

SplashScene* SplashScene::create() {
  auto* layer = new SplashScene();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool SplashScene::init() {
  if (!CCLayer::init()) return false;
  SceneManager::getInstance()->showLoadingIndicator(true, false);
  return true;
}

void SplashScene::onEnter() {
  CCLayer::onEnter();
  CCLog("FoxPlugin::sendConversion");
  FoxPlugin::sendConversion("zelvoth://");
  FoxPlugin::sendStartSession();
}

void SplashScene::onEnterTransitionDidFinish() {
  CCLayer::onEnterTransitionDidFinish();
  if (OSPluginManager::isStartupPush()) {
    scheduleOnce(schedule_selector(&SplashScene::delayedMoveScene), kStartupPushDelay);
    return;
  }
  checkAndMoveScene();
}

void SplashScene::delayedMoveScene(float /*dt*/) { checkAndMoveScene(); }

void SplashScene::onExit() { CCLayer::onExit(); }

void SplashScene::checkAndMoveScene() {
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  int next = SceneConst::kSceneIdTitle;
  // A missing key reads as false, which marks the first launch. The flag is set before the drama
  // starts, so a drama broken off midway is not chosen again.
  if (!defaults->getBoolForKey(kDramaFlagKey, false)) {
    Data::GameDataManager::sharedManager()->setDramaNextSceneId(SceneConst::kSceneIdTitle);
    defaults->setBoolForKey(kDramaFlagKey, true);
    defaults->setBoolForKey(kPlayDramaFlagKey, true);
    next = kDramaSceneId;
  } else {
    defaults->setBoolForKey(kPlayDramaFlagKey, false);
  }
  // Both branches change a flag, so the defaults are written out before the scene changes.
  defaults->flush();
  SceneManager::getInstance()->changeScene(next, false);
}

}  // namespace Zorvik
