// @file Textures and the texture cache without a GL context: sizes, formats, keys, removal.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLContext.h"
#include "render/RenderFixtures.h"

namespace {

using render_test::ResourceTest;

// Checks what textures and their cache know and keep while there is no GL context: sizes, pixel
// formats, keys, reference counts and logged errors. Tests write small images through the fixture,
// load them by name, and use retainCount and textureCount to see who still holds a texture. SetUp
// stops a test if a context exists, because a GL name of 0 is expected without one. A texture made
// with new must be released by the test, while one from the cache is released only after an extra
// retain.
class TextureTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ASSERT_FALSE(engine::GLContext::isAvailable());
  }
};

TEST_F(TextureTest, TextureFromImageKnowsItsSizesWithoutGL) {
  render_test::writePng(m_dir.file("card.png"), 6, 4, render_test::solid(6, 4, 10, 20, 30, 128));
  // The last argument writes the file without an alpha channel, which leads to the RGB888 format
  // and 24 bits a pixel checked below.
  render_test::writePng(m_dir.file("opaque.png"), 3, 5, render_test::solid(3, 5, 10, 20, 30), false);
  engine::ContentScale::set(2.f);

  CCImage image;
  ASSERT_TRUE(image.initWithImageFile("card.png"));
  auto* texture = new CCTexture2D();
  ASSERT_TRUE(texture->initWithImage(&image));
  EXPECT_EQ(texture->getName(), 0u);
  EXPECT_EQ(texture->getPixelsWide(), 6u);
  EXPECT_EQ(texture->getPixelsHigh(), 4u);
  EXPECT_EQ(texture->getContentSizeInPixels(), CCSize(6, 4));
  // The content size is in points, so at scale 2 the 6 by 4 pixels count as 3 by 2.
  EXPECT_EQ(texture->getContentSize(), CCSize(3, 2));
  EXPECT_EQ(texture->getPixelFormat(), kCCTexture2DPixelFormat_RGBA8888);
  EXPECT_TRUE(texture->hasPremultipliedAlpha());
  // The image fills the whole texture, so its far edges lie at 1.
  EXPECT_FLOAT_EQ(texture->getMaxS(), 1.f);
  EXPECT_FLOAT_EQ(texture->getMaxT(), 1.f);
  texture->release();

  CCImage opaque;
  ASSERT_TRUE(opaque.initWithImageFile("opaque.png"));
  auto* rgb = new CCTexture2D();
  ASSERT_TRUE(rgb->initWithImage(&opaque));
  EXPECT_EQ(rgb->getPixelFormat(), kCCTexture2DPixelFormat_RGB888);
  EXPECT_FALSE(rgb->hasPremultipliedAlpha());
  EXPECT_EQ(rgb->bitsPerPixelForFormat(), 24u);
  rgb->release();
}

TEST_F(TextureTest, TextureFromDataUsesTheContentSizeForItsTextureCoordinates) {
  // A8 takes one byte a pixel, so 8 by 4 pixels need 32 bytes.
  std::vector<unsigned char> alpha(8 * 4, 200);
  auto* texture = new CCTexture2D();
  ASSERT_TRUE(texture->initWithData(alpha.data(), kCCTexture2DPixelFormat_A8, 8, 4, CCSize(6, 3)));
  // The content covers 6 of 8 columns and 3 of 4 rows, and both fractions are 0.75.
  EXPECT_FLOAT_EQ(texture->getMaxS(), 0.75f);
  EXPECT_FLOAT_EQ(texture->getMaxT(), 0.75f);
  EXPECT_EQ(texture->getContentSize(), CCSize(6, 3));
  texture->setAliasTexParameters();
  EXPECT_NE(texture->getTexParameters().minFilter, 0u);
  // A reload counts as a success without GL, and the name stays 0.
  EXPECT_TRUE(texture->reloadGLTexture());
  EXPECT_EQ(texture->getName(), 0u);

  // Three separate reasons for refusal follow: a compressed format, no data, and a width of 0.
  // Each logs one error, which adds up to the 3 expected.
  EXPECT_FALSE(texture->initWithData(alpha.data(), kCCTexture2DPixelFormat_PVRTC4, 8, 4, CCSize(8, 4)));
  EXPECT_FALSE(texture->initWithData(nullptr, kCCTexture2DPixelFormat_A8, 8, 4, CCSize(8, 4)));
  EXPECT_FALSE(texture->initWithData(alpha.data(), kCCTexture2DPixelFormat_A8, 0, 4, CCSize(0, 4)));
  EXPECT_EQ(errorsContaining("CCTexture2D"), 3u);
  texture->release();
}

TEST_F(TextureTest, TextureOutlivesAnImageOnTheStack) {
  auto* texture = new CCTexture2D();
  {
    std::vector<unsigned char> pixels = render_test::solid(2, 2, 1, 2, 3, 4);
    CCImage image;
    // The 16 is the length in bytes: 2 * 2 pixels of four bytes each.
    ASSERT_TRUE(image.initWithRawData(pixels.data(), 16, 2, 2));
    ASSERT_TRUE(texture->initWithImage(&image));
  }
  // Image and pixel vector are both gone here, so the reload can succeed only if the texture does
  // not depend on them.
  EXPECT_TRUE(texture->reloadGLTexture());
  texture->release();
}

TEST_F(TextureTest, PlaceholderIsOneSharedTwoByTwoTexture) {
  CCTexture2D* placeholder = CCTexture2D::placeholder();
  ASSERT_NE(placeholder, nullptr);
  EXPECT_EQ(placeholder, CCTexture2D::placeholder());
  EXPECT_EQ(placeholder->getPixelsWide(), 2u);
  EXPECT_EQ(placeholder->getPixelsHigh(), 2u);
}

TEST_F(TextureTest, CacheKeysTexturesByFullPath) {
  render_test::writePng(m_dir.file("ui/button.png"), 4, 4, render_test::solid(4, 4, 1, 2, 3));
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();

  CCTexture2D* byName = cache->addImage("ui/button.png");
  ASSERT_NE(byName, nullptr);
  // The relative name and the full path must lead to one entry, or the same file would be loaded
  // twice; the count of 1 below confirms it.
  EXPECT_EQ(cache->addImage(m_dir.file("ui/button.png").c_str()), byName);
  EXPECT_EQ(cache->textureForKey("ui/button.png"), byName);
  EXPECT_EQ(cache->textureForKey(m_dir.file("ui/button.png").c_str()), byName);
  EXPECT_EQ(cache->textureCount(), 1u);
  // The cache holds the only reference.
  EXPECT_EQ(byName->retainCount(), 1u);
  EXPECT_EQ(cache->textureForKey("ui/other.png"), nullptr);
}

TEST_F(TextureTest, MissingOrCorruptImagesGiveNullAndOneLoggedError) {
  // The file starts with the PNG signature, but what follows is no PNG data, so it exists and
  // looks like an image yet cannot be decoded.
  m_dir.write("broken.png", "\x89PNG\r\n\x1a\n garbage");
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  for (const char* name : {"nowhere.png", "broken.png"}) {
    SCOPED_TRACE(name);
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(cache->addImage(name), nullptr);
    EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
  }
  EXPECT_EQ(cache->textureCount(), 0u);
  // A null name also gives null; what it logs is not checked here.
  EXPECT_EQ(cache->addImage(nullptr), nullptr);
}

TEST_F(TextureTest, RemoveUnusedTexturesKeepsTheOnesInUse) {
  for (const char* name : {"a.png", "b.png", "c.png"}) {
    render_test::writePng(m_dir.file(name), 2, 2, render_test::solid(2, 2, 9, 9, 9));
  }
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  CCTexture2D* used = cache->addImage("a.png");
  cache->addImage("b.png");
  CCTexture2D* pending = cache->addImage("c.png");
  // Each texture starts with the cache's reference alone. This retain raises a.png to 2, while
  // b.png stays at 1 and so counts as unused.
  used->retain();
  // An autoreleased reference still counts until the pool drains.
  pending->retain();
  pending->autorelease();

  cache->removeUnusedTextures();
  EXPECT_EQ(cache->textureForKey("a.png"), used);
  EXPECT_EQ(cache->textureForKey("b.png"), nullptr);
  EXPECT_EQ(cache->textureForKey("c.png"), pending);

  // Draining drops the pending reference of c.png from 2 back to 1, so the next clean-up may
  // remove it, while a.png is still held.
  render_test::drainAutoreleasePool();
  cache->removeUnusedTextures();
  EXPECT_EQ(cache->textureForKey("c.png"), nullptr);
  EXPECT_EQ(cache->textureForKey("a.png"), used);

  cache->removeAllTextures();
  EXPECT_EQ(cache->textureCount(), 0u);
  // The cache gave up its reference and the one taken by this test remains, so the texture
  // outlives its removal.
  EXPECT_EQ(used->retainCount(), 1u);
  used->release();
}

TEST_F(TextureTest, TexturesAreRemovedByKeyOrByValue) {
  for (const char* name : {"a.png", "b.png"}) {
    render_test::writePng(m_dir.file(name), 2, 2, render_test::solid(2, 2, 9, 9, 9));
  }
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  CCTexture2D* a = cache->addImage("a.png");
  cache->addImage("b.png");
  // Without this reference the removal below would destroy the texture, and its count could no
  // longer be read.
  a->retain();
  cache->removeTexture(a);
  EXPECT_EQ(cache->textureForKey("a.png"), nullptr);
  EXPECT_EQ(a->retainCount(), 1u);
  a->release();
  // The full path finds the entry that was added under the short name.
  cache->removeTextureForKey(m_dir.file("b.png").c_str());
  EXPECT_EQ(cache->textureCount(), 0u);
}

TEST_F(TextureTest, UIImagesAreCachedUnderTheirKeyOrReturnedUncached) {
  std::vector<unsigned char> pixels = render_test::solid(3, 3, 50, 60, 70, 255);
  auto* image = new CCImage();
  ASSERT_TRUE(image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), 3, 3));
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();

  CCTexture2D* keyed = cache->addUIImage(image, "generated/thumb");
  ASSERT_NE(keyed, nullptr);
  EXPECT_EQ(cache->textureForKey("generated/thumb"), keyed);
  // The key is already taken, so the stored texture comes back and no second one is made.
  EXPECT_EQ(cache->addUIImage(image, "generated/thumb"), keyed);
  EXPECT_EQ(keyed->getPixelsWide(), 3u);

  // Without a key the texture is made anew and not stored, which is why the count stays at 1.
  CCTexture2D* loose = cache->addUIImage(image, nullptr);
  ASSERT_NE(loose, nullptr);
  EXPECT_NE(loose, keyed);
  EXPECT_EQ(cache->textureCount(), 1u);
  image->release();
  // The textures keep the pixels for a reload, not the image.
  EXPECT_TRUE(keyed->reloadGLTexture());
  EXPECT_EQ(cache->addUIImage(nullptr, "x"), nullptr);
}

TEST_F(TextureTest, PurgedCacheStartsEmpty) {
  render_test::writePng(m_dir.file("a.png"), 2, 2, render_test::solid(2, 2, 9, 9, 9));
  CCTextureCache::sharedTextureCache()->addImage("a.png");
  CCTextureCache::purgeSharedTextureCache();
  // Asking for the shared cache after a purge must give one that has forgotten a.png.
  EXPECT_EQ(CCTextureCache::sharedTextureCache()->textureCount(), 0u);
}

}  // namespace
