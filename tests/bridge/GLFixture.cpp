// @file An offscreen GL context for the bridge tests that draw.
#include "tests/bridge/GLFixture.h"

#include "engine/render/CCShaderCache.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ccGLStateCache.h"

namespace bridge_test {

// Creates one 64 by 64 context for the suite and, around each test, makes it current and attaches
// the renderer. A failed creation leaves the pointer null, which SetUp turns into a skip.
std::unique_ptr<engine::GLContext> GLBridgeTest::s_context;

void GLBridgeTest::SetUpTestSuite() {
  s_context = std::make_unique<engine::GLContext>();
  if (!s_context->create(64, 64)) s_context.reset();
}

void GLBridgeTest::TearDownTestSuite() {
  // Purged while the context still exists, since deleting GL objects needs one.
  CCShaderCache::purgeSharedShaderCache();
  CCTextureCache::purgeSharedTextureCache();
  s_context.reset();
}

void GLBridgeTest::SetUp() {
  BridgeTest::SetUp();
  if (!s_context) GTEST_SKIP() << "no EGL display with OpenGL ES 2 on this machine";
  ASSERT_TRUE(s_context->makeCurrent());
  ccGLInvalidateStateCache();
  m_renderer.attach();
}

void GLBridgeTest::TearDown() {
  m_renderer.detach();
  BridgeTest::TearDown();
}

}  // namespace bridge_test
