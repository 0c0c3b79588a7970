// @file Shared set-up of the drawing tests.
#include "draw/DrawFixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/CCAutoreleasePool.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"
#include "engine/render/GLContext.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/FontConfig.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace drawtest {

// Gives drawing tests a real offscreen OpenGL ES context and turns design points into frame pixels
// for checking what was drawn. The suite creates one context and shares it, while each test starts
// with empty caches, its own image folder and a new scene. Tests write images, run a frame and
// compare the pixels read back with an expected colour. GL objects depend on the context, so the
// caches are emptied before it is deleted.
engine::GLContext* DrawTest::s_context = nullptr;

namespace {

// The autorelease pool is cleared first so that objects waiting in it drop their frames and
// textures before the caches holding these are purged.
void purgeCaches() {
  CCAutoreleasePool::getInstance()->clear();
  CCSpriteFrameCache::purgeSharedSpriteFrameCache();
  CCTextureCache::purgeSharedTextureCache();
  CCShaderCache::purgeSharedShaderCache();
}

}  // namespace

void DrawTest::SetUpTestSuite() {
  s_context = new engine::GLContext();
  // A failed creation leaves the pointer null, which makes each test skip itself in SetUp instead
  // of failing.
  if (!s_context->create(kFrameWidth, kFrameHeight)) {
    delete s_context;
    s_context = nullptr;
  }
}

void DrawTest::TearDownTestSuite() {
  purgeCaches();
  delete s_context;
  s_context = nullptr;
}

void DrawTest::SetUp() {
  if (!s_context) GTEST_SKIP() << "no EGL display with OpenGL ES 2 on this machine";
  ASSERT_TRUE(s_context->makeCurrent());
  engine::LogRecorder::getInstance()->clear();
  // The old scene goes before the caches, so its nodes no longer hold textures when these are
  // purged.
  testsupport::resetScene();
  purgeCaches();
  CCFileUtils::purgeFileUtils();
  // The new file utilities search only this test's image folder, so a name cannot resolve to an
  // image from another test.
  CCFileUtils::sharedFileUtils()->setSearchPaths({m_images.path()});
  engine::FontConfig::reset();
  engine::ContentScale::set(2);
  m_renderer.attach();
  m_scene = testsupport::startScene(nullptr, CCSize(kFrameWidth, kFrameHeight), CCSize(kDesignWidth, kDesignHeight));
}

void DrawTest::TearDown() {
  // GoogleTest runs this even when SetUp skipped the test, so these steps also have to work
  // without a context or a scene.
  testsupport::resetScene();
  m_renderer.detach();
  purgeCaches();
  CCFileUtils::purgeFileUtils();
  engine::ContentScale::set(1);
  m_scene = nullptr;
}

void DrawTest::writePng(const std::string& name, int width, int height, const std::vector<unsigned char>& rgba) const {
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::writePNG(m_images.file(name), rgba.data(), width, height, true, error)) << error;
}

void DrawTest::drawFrame() {
  testsupport::advanceFrames(1);
}

Rgba DrawTest::framePixel(int x, int y) {
  const std::vector<unsigned char> all = engine::GLContext::readPixels(0, 0, kFrameWidth, kFrameHeight);
  // A failed read or a position outside the frame gives -1 in each channel, a value that no real
  // pixel has.
  if (all.empty() || x < 0 || y < 0 || x >= kFrameWidth || y >= kFrameHeight) return Rgba { -1, -1, -1, -1 };
  const unsigned char* p = &all[(static_cast<size_t>(y) * kFrameWidth + static_cast<size_t>(x)) * 4];
  return Rgba { p[0], p[1], p[2], p[3] };
}

Rgba DrawTest::pixelAt(float x, float y) {
  // Two pixels a point, plus the lower band, then flipped to count from the top: point (10, 10) is
  // column 20, row 40 from the bottom, and so frame row 279 - 40 = 239.
  const int column = static_cast<int>(std::floor(x * 2));
  const int rowFromBottom = kLetterBox + static_cast<int>(std::floor(y * 2));
  return framePixel(column, kFrameHeight - 1 - rowFromBottom);
}

void DrawTest::frameRectFor(const CCRect& design, int& left, int& top, int& right, int& bottom) {
  // All four results are inclusive. A 20 × 20 rectangle at (10, 10) gives columns 20 to 59 and
  // rows 200 to 239; fractional edges are widened to whole pixels.
  left = static_cast<int>(std::floor(design.getMinX() * 2));
  right = static_cast<int>(std::ceil(design.getMaxX() * 2)) - 1;
  top = kFrameHeight - 1 - (kLetterBox + static_cast<int>(std::ceil(design.getMaxY() * 2)) - 1);
  bottom = kFrameHeight - 1 - (kLetterBox + static_cast<int>(std::floor(design.getMinY() * 2)));
}

std::vector<unsigned char> solid(int width, int height, Rgba colour) {
  return halves(width, height, colour, colour);
}

std::vector<unsigned char> halves(int width, int height, Rgba top, Rgba bottom) {
  std::vector<unsigned char> pixels;
  pixels.reserve(static_cast<size_t>(width) * height * 4);
  for (int y = 0; y < height; ++y) {
    // With an odd height the middle row belongs to the bottom half: 3 rows give 1 of top and 2 of
    // bottom.
    const Rgba& colour = y < height / 2 ? top : bottom;
    for (int x = 0; x < width; ++x) {
      pixels.insert(pixels.end(), {static_cast<unsigned char>(colour.r), static_cast<unsigned char>(colour.g),
                                   static_cast<unsigned char>(colour.b), static_cast<unsigned char>(colour.a)});
    }
  }
  return pixels;
}

::testing::AssertionResult isColour(const Rgba& actual, const Rgba& expected, int tolerance) {
  auto describe = [](const Rgba& c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
  };
  const bool same = std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
                    std::abs(actual.b - expected.b) <= tolerance && std::abs(actual.a - expected.a) <= tolerance;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe(actual) << " where " << describe(expected) << " was expected";
}

}  // namespace drawtest
