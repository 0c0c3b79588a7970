// @file A plain relay scene that commits a pending scene change one frame after it starts.
#include "Classes/SceneManager/BasicRelayScene.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/MemoryDebug.h"
#include "Classes/core/bridge/PlatformUtil.h"
#include "engine/base/LogGuard.h"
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
  // The scene manager, the scene tables and the memory monitor are made at launch; reaching the
  // first two logs when they are missing, and the monitor is asked without making it.
  SceneManager::getInstance();
  SceneConst::getInstance();
  if (MemoryDebug::isCreated()) {
    MemoryDebug* memory = MemoryDebug::sharedMemoryDebug();
    memory->check();
    memory->reportTolog();
  } else {
    engine::assertFailed("未生成だよ");
  }
  CCDirector* director = CCDirector::sharedDirector();
  director->setFreeMemorySize(PlatformUtil::getFreeMemorySize());
  director->setResidentMemorySize(PlatformUtil::getResidentMemorySize());
}
