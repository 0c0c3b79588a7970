// @file Frames of sprite sheets found through the resource manager: downloaded first, then packaged.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "Classes/network/ResourceManager.h"
#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SpriteSheetFixture.h"

namespace {

using Data::ResourceManager;

// Runs each test against its own sandbox folders and freshly purged sprite caches, so a frame that
// is answered can only come from a sheet the test itself wrote. Tests write a plist and image pair
// into bundle() or writable(), ask through frame(), then compare the answer with the shared caches
// and the recorded log.
class SpriteSheetFrameTest : public ::testing::Test {
 protected:
  // The log is cleared last, so loggedLines() counts only what the test body causes.
  void SetUp() override {
    purgeCaches();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    engine::LogRecorder::getInstance()->clear();
  }
  // The caches go before the sandbox, so no cached frame or texture outlives the files it was
  // loaded from.
  void TearDown() override {
    purgeCaches();
    m_files.reset();
  }
  // These caches are shared singletons, so a frame loaded by one test would otherwise answer the
  // next. The pool is cleared first to drop the references that autoreleased objects still hold.
  static void purgeCaches() {
    CCAutoreleasePool::getInstance()->clear();
    CCSpriteFrameCache::purgeSharedSpriteFrameCache();
    CCTextureCache::purgeSharedTextureCache();
  }
  // The sheet is named without an extension and the frame with one; the image type is "png"
  // throughout.
  static CCSpriteFrame* frame(const std::string& sheet, const std::string& name) {
    return ResourceManager::sharedResourceManager()->getTextureFromTexturePacker(sheet, name, "png");
  }
  static size_t loggedLines() { return engine::LogRecorder::getInstance()->lines().size(); }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
};

TEST_F(SpriteSheetFrameTest, APackagedSheetAnswersItsFrameAndFillsTheCaches) {
  // Each entry is a short name, then x, y, width and height. The frame is asked for under sheet
  // name plus short name, so "smile" becomes sheet_a_smile.png with a size of 40 by 30.
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->bundle(), "sheet_a",
                                            { { "stand", 0, 0, 100, 200 }, { "smile", 100, 0, 40, 30 } }));
  // A name with a folder finds the packaged file by its last part.
  CCSpriteFrame* stand = frame("chara/sheet_a", "sheet_a_stand.png");
  ASSERT_NE(nullptr, stand);
  EXPECT_EQ(CCSize(100, 200), stand->getOriginalSize());
  // Textures are keyed by the full path of the image. Two null pointers would also compare equal
  // here, which the next check rules out.
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey((m_files->bundlePath() + "sheet_a.png").c_str()),
            stand->getTexture());
  EXPECT_NE(nullptr, stand->getTexture());
  EXPECT_EQ(stand, CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("sheet_a_stand.png"));
  CCSpriteFrame* smile = frame("sheet_a", "sheet_a_smile.png");
  ASSERT_NE(nullptr, smile);
  EXPECT_EQ(CCSize(40, 30), smile->getOriginalSize());
  // The first request said "chara/sheet_a" and this one "sheet_a"; both lead to the same frame
  // object.
  EXPECT_EQ(stand, frame("sheet_a", "sheet_a_stand.png")) << "asked again: the cached frame";
  EXPECT_EQ(0u, loggedLines());
}

TEST_F(SpriteSheetFrameTest, ADownloadedSheetWinsOverAPackagedOne) {
  // Both sheets hold a frame of the same name but of different size, 100 by 200 against 50 by 60,
  // so the size alone tells which file was read.
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->bundle(), "sheet_b", { { "stand", 0, 0, 100, 200 } }));
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->writable(), "sheet_b", { { "stand", 0, 0, 50, 60 } }));
  EXPECT_EQ(m_files->writablePath() + "sheet_b.plist",
            ResourceManager::sharedResourceManager()->getSpriteSheetPath("sheet_b"));
  CCSpriteFrame* stand = frame("sheet_b", "sheet_b_stand.png");
  ASSERT_NE(nullptr, stand);
  EXPECT_EQ(CCSize(50, 60), stand->getOriginalSize());
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey((m_files->writablePath() + "sheet_b.png").c_str()),
            stand->getTexture());
  EXPECT_EQ(0u, loggedLines());
}

TEST_F(SpriteSheetFrameTest, AnImageOfAnotherNameIsTheOneTheSheetNames) {
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->writable(), "sheet_c", { { "stand", 0, 0, 100, 200 } }));
  // After the rename no sheet_c.png exists, so the frame can only load if the image name is taken
  // from inside the plist.
  ASSERT_EQ(0, std::rename((m_files->writablePath() + "sheet_c.png").c_str(),
                           (m_files->writablePath() + "sheet_c_stand.png").c_str()));
  std::string sheet = m_files->writable().read("sheet_c.plist");
  const std::string named = "<string>sheet_c.png</string>";
  // Without this check a missing entry would give replace() the position npos, which throws.
  ASSERT_NE(std::string::npos, sheet.find(named));
  m_files->writable().write("sheet_c.plist", sheet.replace(sheet.find(named), named.size(), "<string>sheet_c_stand.png</string>"));
  CCSpriteFrame* stand = frame("sheet_c", "sheet_c_stand.png");
  ASSERT_NE(nullptr, stand);
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureForKey((m_files->writablePath() + "sheet_c_stand.png").c_str()),
            stand->getTexture());
  EXPECT_EQ(0u, loggedLines());
}

TEST_F(SpriteSheetFrameTest, WhatIsMissingAnswersNullWithOneLine) {
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->bundle(), "whole", { { "stand", 0, 0, 100, 200 } }));
  ASSERT_TRUE(testsupport::writeSpriteSheet(m_files->bundle(), "no_image", { { "stand", 0, 0, 100, 200 } }));
  // The plist stays behind and still lists its frame, so only the image lookup can fail.
  ASSERT_EQ(0, std::remove((m_files->bundlePath() + "no_image.png").c_str()));
  // A well-formed plist with metadata but no frames entry, so parsing succeeds and the lack of
  // frames is what gets reported.
  m_files->bundle().write("no_frames.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<plist version=\"1.0\"><dict><key>metadata</key><dict/></dict></plist>\n");
  // One failing request: the sheet and frame asked for, and a fragment that its single log line
  // must contain.
  struct Case {
    const char* sheet;
    const char* frame;
    const char* line;
  };
  const Case cases[] = {
    { "whole", "whole_smile.png", "has no frame whole_smile.png" },
    { "missing", "missing_stand.png", "no sprite sheet missing.plist" },
    { "no_image", "no_image_stand.png", "the image no_image.png of the sprite sheet " },
    { "no_frames", "no_frames_stand.png", "lists no frames" },
    { "../whole", "whole_stand.png", "refused resource name \"../whole\"" },
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.sheet);
    // Cleared for each case, so the count of one below belongs to this request alone.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(nullptr, frame(test.sheet, test.frame));
    EXPECT_EQ(1u, loggedLines());
    // With one line in total and one line that matches, the expected message is the only thing
    // logged.
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining(test.line));
  }
  // The first case did find a good sheet holding "stand", yet asking it for an absent frame leaves
  // no frame of it in the cache.
  EXPECT_EQ(0u, CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameCount()) << "nothing was added";
  EXPECT_NE(nullptr, frame("whole", "whole_stand.png")) << "the whole sheet still answers its frame";
}

}  // namespace
