// @file The scene the scene manager has on screen, as the bridge reads it.
#include "platform/RunningScene.h"

#include "Classes/SceneManager/SceneManager.h"
#include "engine/scene/CCDirector.h"

int RunningScene::id() {
  SceneManager* manager = SceneManager::getInstance();
  return manager ? manager->getCurrentSceneId() : SceneConst::kSceneIdNone;
}

CCScene* RunningScene::scene() { return CCDirector::sharedDirector()->getRunningScene(); }
