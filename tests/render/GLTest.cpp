// @file Drawing for real in an offscreen context: shaders, textures, read-back, screenshots, a lost context.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "engine/base/CCLog.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCShaderCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/GLContext.h"
#include "engine/render/MatrixStack.h"
#include "engine/render/ccGLStateCache.h"
#include "engine/render/ccShaders.h"
#include "render/RenderFixtures.h"

namespace {

using render_test::ResourceTest;

// Draws with a real OpenGL ES 2 context and checks the result by reading pixels back. The context
// is made once for the whole suite and shared, so a test that changes GL state can affect the next
// one; SetUp makes it current and restores the viewport and projection before each test. Drawing
// tests clear the frame, draw a quad, then compare single pixels counted from the top-left corner.
// Other tests cover compile and link errors, screenshots, the state cache and the rebuilding of
// textures and programs after the context is lost.
constexpr int kWidth = 64;
constexpr int kHeight = 48;

struct Rgba {
  int r, g, b, a;
};

// The context pointer is null when no context could be made, and SetUp turns that into skipped
// tests instead of failures.
class GLTest : public ResourceTest {
 protected:
  static void SetUpTestSuite() {
    s_context = new engine::GLContext();
    if (!s_context->create(kWidth, kHeight)) {
      delete s_context;
      s_context = nullptr;
    }
  }
  static void TearDownTestSuite() {
    // The caches go first, while the context still exists, because the textures and programs they
    // hold are GL objects belonging to it.
    render_test::purgeRenderCaches();
    delete s_context;
    s_context = nullptr;
  }

  void SetUp() override {
    ResourceTest::SetUp();
    // The skip returns from SetUp, and gtest then leaves out the test body, so no test has to
    // check the pointer itself.
    if (!s_context) GTEST_SKIP() << "no EGL display with OpenGL ES 2 on this machine";
    ASSERT_TRUE(s_context->makeCurrent());
    glViewport(0, 0, kWidth, kHeight);
    engine::MatrixStack::setMode(engine::MatrixMode::Projection);
    // One unit equals one pixel, with y = 0 at the bottom as usual in GL. Positions given to GL
    // therefore count upwards, whereas pixel() counts downwards.
    engine::MatrixStack::load(engine::Mat4::orthographic(0, kWidth, 0, kHeight, -1, 1));
    engine::MatrixStack::setMode(engine::MatrixMode::ModelView);
  }

  // glClear respects the scissor box, which ReadPixelsGivesRowsFromTheTop relies on to paint only
  // half the frame.
  static void clear(float r, float g, float b, float a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  // A pixel of the frame buffer, counted from the top-left corner.
  static Rgba pixel(int x, int y) {
    // The whole frame is read for every pixel asked for, 64 × 48 × 4 = 12288 bytes, which is fine
    // for a handful of checks but slow inside a loop.
    const std::vector<unsigned char> all = engine::GLContext::readPixels(0, 0, kWidth, kHeight);
    // Four bytes per pixel, row after row: pixel (5, 2) starts at byte (2 × 64 + 5) × 4 = 532.
    const unsigned char* p = &all[(static_cast<size_t>(y) * kWidth + x) * 4];
    return Rgba {p[0], p[1], p[2], p[3]};
  }

  static void expectPixel(int x, int y, Rgba expected) {
    Rgba actual = pixel(x, y);
    SCOPED_TRACE("pixel " + std::to_string(x) + "," + std::to_string(y));
    // One level of tolerance per channel allows for rounding when colours are turned into bytes.
    EXPECT_NEAR(actual.r, expected.r, 1);
    EXPECT_NEAR(actual.g, expected.g, 1);
    EXPECT_NEAR(actual.b, expected.b, 1);
    EXPECT_NEAR(actual.a, expected.a, 1);
  }

  // Draws the texture over the left half of the frame with the sprites' program, the top of
  // the picture at the top, as sprites map it.
  static void drawLeftHalf(CCTexture2D* texture) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor);
    // A failed ASSERT leaves only this helper, not the calling test, which would go on to check
    // pixels that were never drawn.
    ASSERT_NE(program, nullptr);
    // The program must be in use before its uniforms are set, since glUniform calls act on the
    // current program.
    program->use();
    program->setUniformsForBuiltins();
    // This blend is the one for premultiplied colours: the source is added as it is, and only the
    // background is scaled by the alpha.
    ccGLBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    ccGLBindTexture2D(texture->getName());
    ccGLEnableVertexAttribs(kCCVertexAttribFlag_PosColorTex);
    // Strip order: bottom left, bottom right, top left, top right. The width of 32 is half of the
    // 64-pixel frame.
    const GLfloat positions[] = {0, 0, 32, 0, 0, kHeight, 32, kHeight};
    // The first row of the picture lies at texture coordinate 0, so the bottom corners take 1 and
    // the top corners 0; swapping them would turn the picture upside down.
    const GLfloat texCoords[] = {0, 1, 1, 1, 0, 0, 1, 0};
    // Opaque white at each corner, so that tinting leaves the texture's own colours for the tests
    // to compare.
    const GLubyte colours[16] = {255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255, 255};
    // The pointers refer to local arrays, not to buffer objects, so the draw call has to come
    // before this function returns.
    glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions);
    glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, texCoords);
    // GL_TRUE scales the bytes to the range 0 to 1, so 255 arrives in the shader as 1.0.
    glVertexAttribPointer(kCCVertexAttrib_Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, colours);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }

  // Red, green / blue, white: one colour per quarter of the quad drawn by drawLeftHalf.
  void writeQuadrants(const std::string& name) {
    const std::vector<unsigned char> pixels = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    render_test::writePng(m_dir.file(name), 2, 2, pixels);
  }

  // The quad covers 32 × 48 pixels, so each quarter is 16 × 24 and the first four points lie well
  // inside one quarter each. The fifth, at x = 48, is in the half that is not drawn and must still
  // show the opaque black the test cleared to.
  void expectQuadrants() {
    expectPixel(8, 8, {255, 0, 0, 255});
    expectPixel(24, 8, {0, 255, 0, 255});
    expectPixel(8, 40, {0, 0, 255, 255});
    expectPixel(24, 40, {255, 255, 255, 255});
    expectPixel(48, 24, {0, 0, 0, 255});
  }

  static engine::GLContext* s_context;
};

engine::GLContext* GLTest::s_context = nullptr;

TEST_F(GLTest, ContextIsAvailableWhileItExists) {
  EXPECT_TRUE(engine::GLContext::isAvailable());
  EXPECT_EQ(s_context->width(), kWidth);
  EXPECT_EQ(s_context->height(), kHeight);
}

TEST_F(GLTest, DefaultProgramsCompileAndLink) {
  CCShaderCache* cache = CCShaderCache::sharedShaderCache();
  for (const char* key : {kCCShader_PositionTextureColor, kCCShader_PositionTextureColorAlphaTest,
                          kCCShader_PositionColor, kCCShader_PositionTexture, kCCShader_PositionTexture_uColor,
                          kCCShader_PositionTextureA8Color, kCCShader_Position_uColor,
                          kCCShader_PositionLengthTexureColor}) {
    SCOPED_TRACE(key);
    CCGLProgram* program = cache->programForKey(key);
    ASSERT_NE(program, nullptr);
    EXPECT_NE(program->getProgram(), 0u);
    // GL gives -1 for a uniform that the linked program does not use, so 0 or more shows that the
    // matrix really takes part.
    EXPECT_GE(program->getBuiltinUniformLocation(kCCUniformMVPMatrix), 0);
  }
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 0u);
}

TEST_F(GLTest, ShaderWithACompileErrorIsOneLoggedErrorAndNoProgram) {
  struct Case {
    const char* vertex;
    const char* fragment;
    const char* stage;
  };
  // Each case breaks one stage and pairs it with a stock shader for the other, so the error has to
  // name the right stage.
  const Case cases[] = {
      {"attribute vec4 a_position;\nvoid main() { gl_Position = CC_MVPMatrix * undeclared_thing; }",
       ccPositionColor_frag, "vertex shader"},
      {ccPositionColor_vert, "void main() { gl_FragColor = undeclared_thing; }", "fragment shader"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    // Emptied for each case, so that the count of one below belongs to this case alone.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_EQ(CCGLProgram::createWithByteArrays(c.vertex, c.fragment), nullptr);
    const auto errors = engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find(c.stage), std::string::npos) << errors[0];
    // GL's own log names the culprit.
    EXPECT_NE(errors[0].find("undeclared_thing"), std::string::npos) << errors[0];
  }
}

TEST_F(GLTest, ProgramThatDoesNotLinkIsOneLoggedError) {
  // The fragment shader reads a varying that the vertex shader never writes.
  CCGLProgram* program = CCGLProgram::createWithByteArrays(
      "attribute vec4 a_position;\nvoid main() { gl_Position = a_position; }",
      "varying lowp vec4 v_missing;\nvoid main() { gl_FragColor = v_missing; }");
  // Each shader compiles on its own, so creation succeeds; the mismatch between the two only shows
  // when they are linked.
  ASSERT_NE(program, nullptr);
  // Attribute locations are bound before linking because GL applies them at the next link.
  program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
  engine::LogRecorder::getInstance()->clear();
  EXPECT_FALSE(program->link());
  // After a failed link the program holds no GL name any more.
  EXPECT_EQ(program->getProgram(), 0u);
  EXPECT_EQ(errorsContaining("does not link"), 1u);
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 1u);
}

TEST_F(GLTest, ProgramFromFilesUsesItsUniforms) {
  m_dir.write("shader/tint.vsh", ccPositionTexture_uColor_vert);
  m_dir.write("shader/tint.fsh",
              "uniform lowp vec4 u_tint;\nvoid main() { gl_FragColor = u_tint; }");
  CCGLProgram* program = CCGLProgram::createWithFilenames("shader/tint.vsh", "shader/tint.fsh");
  ASSERT_NE(program, nullptr);
  program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
  program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
  ASSERT_TRUE(program->link());
  // Uniform locations exist only once the program is linked, so this has to follow link().
  program->updateUniforms();
  const GLint tint = program->getUniformLocationForName("u_tint");
  ASSERT_GE(tint, 0);

  clear(0, 0, 0, 1);
  program->use();
  program->setUniformsForBuiltins();
  program->setUniformLocationWith4f(tint, 0.f, 1.f, 0.f, 1.f);
  ccGLBlendFunc(GL_ONE, GL_ZERO);
  ccGLEnableVertexAttribs(kCCVertexAttribFlag_Position | kCCVertexAttribFlag_TexCoords);
  // The same array serves as texture coordinates further down. The fragment shader never reads
  // them, but the enabled attribute still needs an array to point to.
  const GLfloat positions[] = {0, 0, kWidth, 0, 0, kHeight, kWidth, kHeight};
  glVertexAttribPointer(kCCVertexAttrib_Position, 2, GL_FLOAT, GL_FALSE, 0, positions);
  glVertexAttribPointer(kCCVertexAttrib_TexCoords, 2, GL_FLOAT, GL_FALSE, 0, positions);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  expectPixel(10, 10, {0, 255, 0, 255});

  engine::LogRecorder::getInstance()->clear();
  EXPECT_EQ(CCGLProgram::createWithFilenames("shader/absent.vsh", "shader/tint.fsh"), nullptr);
  EXPECT_EQ(errorsContaining("absent.vsh"), 1u);
}

TEST_F(GLTest, TextureFromAPngDrawsItsPixelsTheRightWayUp) {
  writeQuadrants("quad.png");
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("quad.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_NE(texture->getName(), 0u);
  // Nearest sampling is needed here: the 2 × 2 picture is stretched to 32 × 48, and smoothing
  // would mix the four colours at the points that are checked.
  texture->setAliasTexParameters();

  clear(0, 0, 0, 1);
  drawLeftHalf(texture);
  expectQuadrants();
}

// Three textures of different origin go through the loss: one from a file, one from an image in
// memory and one from raw bytes. Each needs its own source to be rebuilt from.
TEST_F(GLTest, TexturesAndShadersComeBackAfterTheContextIsLost) {
  writeQuadrants("quad.png");
  CCTexture2D* fromFile = CCTextureCache::sharedTextureCache()->addImage("quad.png");
  ASSERT_NE(fromFile, nullptr);
  fromFile->setAliasTexParameters();
  auto* image = new CCImage();
  ASSERT_TRUE(image->initWithImageFile("quad.png"));
  CCTexture2D* fromImage = CCTextureCache::sharedTextureCache()->addUIImage(image, "kept");
  // The test gives up its reference at once, so the later reload cannot depend on the test keeping
  // the image.
  image->release();
  // A8 takes one byte per pixel, hence 4 × 4 bytes.
  std::vector<unsigned char> alpha(4 * 4, 99);
  auto* fromData = new CCTexture2D();
  ASSERT_TRUE(fromData->initWithData(alpha.data(), kCCTexture2DPixelFormat_A8, 4, 4, CCSize(4, 4)));
  CCShaderCache::sharedShaderCache();

  s_context->destroy();
  EXPECT_FALSE(engine::GLContext::isAvailable());
  // A name of 0 shows that the texture object outlives the context without holding on to a dead GL
  // name.
  EXPECT_EQ(fromFile->getName(), 0u);
  // The same object gets a new context, so s_context stays valid for the tests that follow.
  // Reloading has to wait until this has worked.
  ASSERT_TRUE(s_context->create(kWidth, kHeight));

  CCTextureCache::reloadAllTextures();
  CCShaderCache::sharedShaderCache()->reloadDefaultShaders();
  for (CCTexture2D* texture : {fromFile, fromImage, fromData}) EXPECT_NE(texture->getName(), 0u);
  EXPECT_NE(CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor)->getProgram(), 0u);
  EXPECT_EQ(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size(), 0u);

  // The new context starts from default GL state, so the viewport is set again. The projection is
  // kept in engine::MatrixStack and needs no second call here.
  glViewport(0, 0, kWidth, kHeight);
  clear(0, 0, 0, 1);
  // The kept filter parameters are applied again.
  drawLeftHalf(fromFile);
  expectQuadrants();
  // Only this texture is the test's own to release; the other two were obtained from the texture
  // cache.
  fromData->release();
}

TEST_F(GLTest, ScreenshotOfAClearedFrameHasThatColour) {
  // As bytes these are 0.2 × 255 = 51, 0.4 × 255 = 102 and 0.6 × 255 = 153, the numbers compared
  // below.
  clear(0.2f, 0.4f, 0.6f, 1.f);
  ASSERT_TRUE(engine::saveScreenshotPNG(m_dir.file("shots/frame.png"), kWidth, kHeight));

  CCImage shot;
  ASSERT_TRUE(shot.initWithImageFile("shots/frame.png"));
  EXPECT_EQ(shot.getWidth(), kWidth);
  EXPECT_EQ(shot.getHeight(), kHeight);
  EXPECT_FALSE(shot.hasAlpha());
  // Mismatches are counted, so a wrong picture gives one failure rather than up to 3072.
  int wrong = 0;
  for (int i = 0; i < kWidth * kHeight; ++i) {
    // The step is four bytes even though the image has no alpha, because decoded pixels are kept
    // as RGBA.
    const unsigned char* p = shot.getData() + i * 4;
    if (std::abs(p[0] - 51) > 1 || std::abs(p[1] - 102) > 1 || std::abs(p[2] - 153) > 1) ++wrong;
  }
  EXPECT_EQ(wrong, 0);
}

TEST_F(GLTest, ReadPixelsGivesRowsFromTheTop) {
  clear(0, 0, 1, 1);
  glEnable(GL_SCISSOR_TEST);
  // The scissor box counts from the bottom, so y from 24 to 48 is the upper half. Red must
  // therefore appear at row 2 and blue at row 45 when rows are counted from the top.
  glScissor(0, kHeight / 2, kWidth, kHeight / 2);
  clear(1, 0, 0, 1);
  // The context is shared, so a scissor test left on would clip the clears and draws of later
  // tests.
  glDisable(GL_SCISSOR_TEST);
  expectPixel(5, 2, {255, 0, 0, 255});
  expectPixel(5, kHeight - 3, {0, 0, 255, 255});
}

TEST_F(GLTest, StateCacheSetsBlendingAndBindingsOnlyOnChange) {
  // One and zero simply overwrite the target, so the cache switches blending off instead of
  // setting a function.
  ccGLBlendFunc(GL_ONE, GL_ZERO);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  ccGLBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  GLint source = 0;
  // The value is asked from GL itself, which shows that the call got past the cache.
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  // Raw GL behind the cache's back; resetting to the cache puts its state back.
  glBlendFunc(GL_ONE, GL_ONE);
  ccGLBlendResetToCache();
  glGetIntegerv(GL_BLEND_SRC_RGB, &source);
  EXPECT_EQ(source, GL_SRC_ALPHA);

  std::vector<unsigned char> alpha(4, 1);
  auto* texture = new CCTexture2D();
  ASSERT_TRUE(texture->initWithData(alpha.data(), kCCTexture2DPixelFormat_A8, 2, 2, CCSize(2, 2)));
  ccGLBindTexture2DN(1, texture->getName());
  GLint active = 0;
  GLint bound = 0;
  glGetIntegerv(GL_ACTIVE_TEXTURE, &active);
  // This query answers for the active texture unit, which is why unit 1 is checked along with the
  // binding.
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(active, GL_TEXTURE1);
  EXPECT_EQ(static_cast<GLuint>(bound), texture->getName());

  // A raw unbind is unseen by the cache until it is invalidated.
  glBindTexture(GL_TEXTURE_2D, 0);
  // The cache still has this texture noted for unit 1 and drops the call, so GL stays at 0.
  ccGLBindTexture2DN(1, texture->getName());
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, 0);
  ccGLInvalidateStateCache();
  ccGLBindTexture2DN(1, texture->getName());
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(static_cast<GLuint>(bound), texture->getName());
  // Makes unit 0 active again, so that later tests do not bind their textures to unit 1 by
  // accident.
  ccGLBindTexture2DN(0, 0);
  texture->release();
}

}  // namespace
