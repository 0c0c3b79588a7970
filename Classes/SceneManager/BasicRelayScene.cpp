// @file A plain relay scene that commits a pending scene change one frame after it starts.
#include "Classes/SceneManager/BasicRelayScene.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"

BasicRelayScene* BasicRelayScene::create(SceneConst::SceneId nextSceneId) {
  auto* scene = new BasicRelayScene();
  if (!scene->initWithNextSceneId(nextSceneId)) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool BasicRelayScene::initWithNextSceneId(SceneConst::SceneId nextSceneId) {
  if (!CCScene::init()) return false;
  m_frames = 0;
  m_nextSceneId = nextSceneId;
  setTag(SceneManager::kTagRelayScene);
  scheduleUpdate();
  return true;
}

void BasicRelayScene::update(float /*dt*/) {
  if (++m_frames < 2) return;
  unscheduleUpdate();
  SceneManager::getInstance()->changeSceneReally();
  if (BasicScene* next = BasicScene::create(m_nextSceneId)) CCDirector::sharedDirector()->replaceScene(next);
}

void BasicRelayScene::onEnter() {
  CCScene::onEnter();
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCDirector::sharedDirector()->purgeCachedData();
  // Both singletons must exist by now; reaching them logs when they do not.
  SceneManager::getInstance();
  SceneConst::getInstance();
  // The memory monitor takes its check here, and the device's memory figures go to the
  // director, once the debug tools and the platform utilities exist.
}
