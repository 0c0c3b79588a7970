// @file Shared set-up of the scene-node tests: clean caches, a known content scale, a scene to run nodes in.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/scene/CCBMFontConfiguration.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/FontConfig.h"

namespace testnodes {

class NodeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
    engine::ContentScale::set(1);
    engine::FontConfig::reset();
  }

  void TearDown() override {
    CCDirector::sharedDirector()->resetForTests();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    FNTConfigRemoveCache();
    engine::ContentScale::set(1);
    engine::FontConfig::reset();
    CCAutoreleasePool::getInstance()->clear();
    engine::LogRecorder::getInstance()->setEcho(true);
  }

  static size_t logLinesContaining(const std::string& text) {
    return engine::LogRecorder::getInstance()->countContaining(text);
  }

  // An autoreleased texture of opaque white pixels, its colours premultiplied or not.
  static CCTexture2D* makeTexture(int width, int height, bool premultiplied) {
    std::string pixels(static_cast<size_t>(width * height * 4), '\xff');
    auto* image = new CCImage();
    image->initWithRawData(&pixels[0], static_cast<int>(pixels.size()), width, height, 8, premultiplied);
    auto* texture = new CCTexture2D();
    texture->initWithImage(image);
    image->release();
    texture->autorelease();
    return texture;
  }

  // Makes the scene the running one, entered, as the first frame does.
  static CCScene* runScene() {
    CCScene* scene = CCScene::create();
    CCDirector::sharedDirector()->runWithScene(scene);
    step(1);
    return scene;
  }

  static void step(int frames, float dt = 1.0f / 60) {
    for (int i = 0; i < frames; ++i) CCDirector::sharedDirector()->mainLoopWithDelta(dt);
  }
};

}  // namespace testnodes
