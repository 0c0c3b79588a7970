// @file The student choice's page changes drop the images no longer shown.
#include "Classes/ccb/parts/selectLogin/SelectLoginCaches.h"

#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCDirector.h"

void SelectLoginCaches::purgeUnused() {
  CCSpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
  CCDirector::sharedDirector()->purgeCachedData();
}
