// @file The game's application delegate.
#include "core/AppDelegate.h"

#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"

bool AppDelegate::applicationDidFinishLaunching() {
  CCDirector* director = CCDirector::sharedDirector();
  director->setOpenGLView(CCEGLView::sharedOpenGLView());
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 60);
  director->runWithScene(CCScene::create());
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  CCDirector::sharedDirector()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
  CCDirector::sharedDirector()->startAnimation();
}
