// @file Without a GL context every render call is harmless and the caches still answer.
#include <gtest/gtest.h>

#include "engine/base/CCLog.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/GLContext.h"
#include "engine/render/ccGLStateCache.h"
#include "render/RenderFixtures.h"

namespace {

using render_test::ResourceTest;

// Runs the shader, state cache, texture and screenshot calls with no GL context and checks that
// they return plain answers instead of reaching GL. The fixture first lets ResourceTest empty the
// caches and the log, then stops the test if a context exists, since the expected values hold only
// without one.
class NoGLTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ASSERT_FALSE(engine::GLContext::isAvailable());
  }
};

TEST_F(NoGLTest, ProgramsAreKeptUncompiledAndCachedUnderTheDefaultKeys) {
  for (const char* key : {kCCShader_PositionTextureColor, kCCShader_PositionTextureColorAlphaTest,
                          kCCShader_PositionColor, kCCShader_PositionTexture, kCCShader_PositionTexture_uColor,
                          kCCShader_PositionTextureA8Color, kCCShader_Position_uColor,
                          kCCShader_PositionLengthTexureColor}) {
    SCOPED_TRACE(key);
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(key);
    ASSERT_NE(program, nullptr);
    // Program name 0 shows that nothing was compiled, although the cache still hands out an object
    // for the key.
    EXPECT_EQ(program->getProgram(), 0u);
  }
  EXPECT_EQ(CCShaderCache::sharedShaderCache()->programForKey("nothing"), nullptr);

  CCGLProgram* mine = CCGLProgram::createWithByteArrays("not even glsl", "neither");
  ASSERT_NE(mine, nullptr);
  mine->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
  // Linking reports success although neither source is GLSL, because nothing is compiled here.
  EXPECT_TRUE(mine->link());
  mine->updateUniforms();
  mine->use();
  mine->setUniformsForBuiltins();
  mine->setUniformLocationWith4f(mine->getUniformLocationForName("u_color"), 1, 1, 1, 1);
  // -1 is GL's location for a uniform that was not found, and GL ignores values set at it, so the
  // call above has no effect.
  EXPECT_EQ(mine->getUniformLocationForName("u_color"), -1);
  CCShaderCache::sharedShaderCache()->addProgram(mine, "mine");
  EXPECT_EQ(CCShaderCache::sharedShaderCache()->programForKey("mine"), mine);
  CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
  // SetUp emptied the log, so this covers every call of the test, the lookup of an unknown key
  // included.
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 0u);
}

TEST_F(NoGLTest, StateCacheReadBackAndReloadDoNothing) {
  ccGLInvalidateStateCache();
  // The numbers 3 and 5 name no real GL objects. Most calls here have no expectation of their own;
  // getting past them is the check.
  ccGLUseProgram(3);
  ccGLBlendFunc(1, 0);
  ccGLBlendResetToCache();
  ccGLBindTexture2D(5);
  ccGLBindTexture2DN(3, 5);
  ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
  ccGLDeleteTexture(5);
  ccGLDeleteProgram(3);
  EXPECT_TRUE(engine::GLContext::readPixels(0, 0, 4, 4).empty());
  CCTextureCache::reloadAllTextures();

  engine::LogRecorder::getInstance()->clear();
  // There are no pixels to read back, so no picture can be saved, and the failure must be logged
  // once.
  EXPECT_FALSE(engine::saveScreenshotPNG(m_dir.file("shot.png"), 4, 4));
  EXPECT_EQ(errorsContaining("Screenshot"), 1u);
}

TEST_F(NoGLTest, ContextOfNoSizeIsRefused) {
  engine::GLContext context;
  // A width of 0 is enough for refusal, even with a usable height.
  EXPECT_FALSE(context.create(0, 480));
  EXPECT_EQ(errorsContaining("GLContext"), 1u);
  EXPECT_FALSE(engine::GLContext::isAvailable());
  EXPECT_FALSE(context.makeCurrent());
}

}  // namespace
