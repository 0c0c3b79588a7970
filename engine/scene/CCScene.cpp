// @file The root node of a screen.
#include "engine/scene/CCScene.h"

#include "engine/scene/CCDirector.h"

// Makes a scene in two steps, construction then init: a failed init deletes the object and gives
// null, success hands back an autoreleased scene.
CCScene* CCScene::create() {
  auto* scene = new CCScene();
  if (!scene->init()) {
    delete scene;
    return nullptr;
  }
  scene->autorelease();
  return scene;
}

bool CCScene::init() {
  if (!CCNode::init()) return false;
  ignoreAnchorPointForPosition(true);
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  setContentSize(CCDirector::sharedDirector()->getWinSize());
  return true;
}
