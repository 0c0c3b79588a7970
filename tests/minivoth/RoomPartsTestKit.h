// @file Fixture of the room's character and deck part tests: the mini-room tables, a file sandbox for their layouts and a running scene.
#pragma once

#include <memory>

#include "Classes/network/ResourceManager.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCScene.h"
#include "tests/minivoth/MiniRoomTestSupport.h"
#include "tests/popups/PopupsTestKit.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace minivothtest {

namespace layouts = popupstest::layouts;

class RoomPartsTest : public MiniRoomTest {
 protected:
  void SetUp() override {
    MiniRoomTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    testsupport::resetScene();
    m_scene = testsupport::startScene();
  }
  void TearDown() override {
    testsupport::resetScene();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
    Data::ResourceManager::purgeResourceManager();
    m_files.reset();
    MiniRoomTest::TearDown();
  }
  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  CCScene* m_scene { nullptr };
};

}  // namespace minivothtest
