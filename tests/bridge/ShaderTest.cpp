// @file The game's shader programs, the blur of a mutable texture drawn into a render texture,
// the Gaussian filter itself, and themed file folders.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/core/shader/GaussianFilter.h"
#include "Classes/core/shader/MutableTexture2D.h"
#include "Classes/core/shader/Shader.h"
#include "Classes/core/shader/Theme.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCGLProgram.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/render/CCShaderCache.h"
#include "platform/FeatureServices.h"
#include "tests/bridge/GLFixture.h"

namespace {

using bridge_test::BridgeTest;
using bridge_test::GLBridgeTest;

using Pixels = std::vector<unsigned char>;

// width × height RGBA pixels: opaque white in the left half, opaque black in the right half.
Pixels split(int width, int height) {
  // Four bytes a pixel, rows one after another without padding. With a width of 8, the pixel x =
  // 3, y = 1 starts at byte (1 * 8 + 3) * 4 = 44.
  Pixels pixels(static_cast<size_t>(width * height * 4));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[static_cast<size_t>((y * width + x) * 4)];
      // The division rounds down, so for an odd width the black part is the wider one: of 5
      // columns, 0 and 1 are white and 2 to 4 are black.
      const unsigned char v = x < width / 2 ? 255 : 0;
      p[0] = p[1] = p[2] = v;
      p[3] = 255;
    }
  }
  return pixels;
}

// The image is handed to the autorelease pool, so callers must not release it, and must retain it
// to keep it beyond the pool's next clearing.
CCImage* imageOf(Pixels& pixels, int width, int height) {
  auto* image = new CCImage();
  image->initWithRawData(pixels.data(), static_cast<int>(pixels.size()), width, height);
  image->autorelease();
  return image;
}

// Runs the filter on plain memory, leaving the source untouched. The texture tests below use its
// result as the expected picture.
Pixels blurred(const Pixels& source, int width, int height, int radius) {
  Pixels out(source.size());
  GaussianFilter(source.data(), out.data(), kCCTexture2DPixelFormat_RGBA8888, width, height, radius);
  return out;
}

// With radius 0 nothing is mixed. In a one-pixel image each neighbour is the repeated pixel
// itself, so even the largest radius returns the same four bytes, alpha 128 included.
TEST(GaussianFilterTest, RadiusZeroAndOnePixelImagesAreUnchanged) {
  Pixels pixels = split(6, 3);
  // Byte 5 is the green of the second pixel; the odd value would reveal a filter that mixes pixels
  // or channels at radius 0.
  pixels[5] = 17;
  EXPECT_EQ(pixels, blurred(pixels, 6, 3, 0));
  Pixels one{ 10, 200, 30, 128 };
  EXPECT_EQ(one, blurred(one, 1, 1, 5));
  EXPECT_EQ(one, blurred(one, 1, 1, 248));
}

// The permitted radii run from 0 to 248: -4 acts like 0 and 1000 like 248.
TEST(GaussianFilterTest, RadiiAreClampedAndEdgesRepeat) {
  Pixels pixels = split(8, 2);
  EXPECT_EQ(blurred(pixels, 8, 2, 0), blurred(pixels, 8, 2, -4));
  EXPECT_EQ(blurred(pixels, 8, 2, 248), blurred(pixels, 8, 2, 1000));
  // In a row of 8, columns 0 to 3 are white and 4 to 7 black, so 3 * 4 and 4 * 4 are the red bytes
  // on either side of the edge.
  Pixels soft = blurred(pixels, 8, 2, 3);
  // The edge between the halves is softened symmetrically; rows stay alike; alpha stays opaque.
  EXPECT_GT(soft[3 * 4], soft[4 * 4]);
  EXPECT_LT(soft[3 * 4], 255);
  EXPECT_GT(soft[4 * 4], 0);
  // What the white side loses the black side gains; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(255 - soft[3 * 4], soft[4 * 4], 1);
  // One row is 8 * 4 = 32 bytes, so this compares the first row with the second.
  EXPECT_EQ(Pixels(soft.begin(), soft.begin() + 32), Pixels(soft.begin() + 32, soft.end()));
  for (size_t i = 3; i < soft.size(); i += 4) EXPECT_EQ(255, soft[i]);
  // Pixels far from the edge read the repeated end pixels: still white and black.
  EXPECT_EQ(255, soft[0]);
  EXPECT_EQ(0, soft[7 * 4]);
}

// The output is filled with 9 beforehand, so a filter that wrote anything at all, even zeros,
// would show.
TEST(GaussianFilterTest, OtherPixelFormatsAreLeftAlone) {
  Pixels pixels = split(4, 4);
  Pixels out(pixels.size(), 9);
  GaussianFilter(pixels.data(), out.data(), kCCTexture2DPixelFormat_RGB888, 4, 4, 2);
  EXPECT_EQ(Pixels(pixels.size(), 9), out);
}

// Covers the parts that need files and recorded assertions but no drawing.
class ThemeTest : public BridgeTest {};

TEST_F(ThemeTest, TheFirstFolderWithTheFileWins) {
  Theme theme;
  EXPECT_FALSE(theme.isValid());
  EXPECT_EQ("image/a.png", theme.apply("image/a.png"));
  m_files->writable().write("winter/a.png", "A");
  m_files->writable().write("sale/a.png", "B");
  m_files->writable().write("sale/b.png", "B");
  // Given with and without the final slash, both folders end up with exactly one.
  theme.validate("winter");
  theme.validate("sale/");
  ASSERT_TRUE(theme.isValid());
  EXPECT_EQ((std::vector<std::string>{ m_files->writablePath() + "winter/", m_files->writablePath() + "sale/" }),
            theme.folders());
  // The "image/" of the path is dropped for the search: the file is looked for directly in the
  // theme folder.
  EXPECT_EQ(m_files->writablePath() + "winter/a.png", theme.apply("image/a.png"));
  EXPECT_EQ(m_files->writablePath() + "sale/b.png", theme.apply("b.png"));
  EXPECT_EQ("image/c.png", theme.apply("image/c.png"));
  // Takes away only the folder added last; winter remains.
  theme.invalidate();
  EXPECT_EQ((std::vector<std::string>{ m_files->writablePath() + "winter/" }), theme.folders());
  theme.validateFromMasterData();
  EXPECT_EQ(1u, assertionsContaining("使われていません。"));
}

// The valid ids are 0 to 2. Id 3 just above and -1 just below each record one assertion, and the
// name of an invalid id is null.
TEST_F(ThemeTest, ShaderIdsOutsideTheTableAreAssertions) {
  EXPECT_STREQ("shader_ApplyAdditionalColor", Shader::getShaderName(1));
  EXPECT_EQ(nullptr, Shader::getShaderName(3));
  Shader::addShaderToShaderCache(-1);
  EXPECT_EQ(2u, assertionsContaining("不正なシェーダID"));
}

TEST_F(ThemeTest, TheRestoreBufferHoldsFourBytesAPixel) {
  Pixels pixels = split(5, 3);
  MutableTexture2D* texture = MutableTexture2D::createWithImage(imageOf(pixels, 5, 3));
  ASSERT_NE(nullptr, texture);
  // Fills the buffer that getTexData returns, which for 5 × 3 pixels holds 60 bytes.
  texture->restore();
  ASSERT_NE(nullptr, texture->getTexData());
  EXPECT_EQ(pixels, Pixels(texture->getTexData(), texture->getTexData() + 5 * 3 * 4));
  texture->blur(1);
  EXPECT_EQ(blurred(pixels, 5, 3, 1), Pixels(texture->getTexData(), texture->getTexData() + 5 * 3 * 4));
  // Without an image no texture is made, and the caller gets null.
  EXPECT_EQ(nullptr, MutableTexture2D::createWithImage(nullptr));
}

class ShaderDrawTest : public GLBridgeTest {};

// The grey-scale program is read from shader files, so the test writes its own pair into the
// bundle before the programs are built.
TEST_F(ShaderDrawTest, TheThreeProgramsCompileIntoTheShaderCache) {
  m_files->bundle().write("shader/shader_GrayScaleTexture_vert.vsh",
                          "attribute vec4 a_position;\nattribute vec2 a_texCoord;\nattribute vec4 a_color;\n"
                          "varying vec2 v_texCoord;\n"
                          "void main() { gl_Position = CC_MVPMatrix * a_position; v_texCoord = a_texCoord; }\n");
  m_files->bundle().write("shader/shader_GrayScaleTexture_frag.fsh",
                          "varying vec2 v_texCoord;\nuniform sampler2D CC_Texture0;\nuniform float u_Rate;\n"
                          "void main() { vec4 c = texture2D(CC_Texture0, v_texCoord);\n"
                          "  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));\n"
                          "  gl_FragColor = vec4(mix(vec3(g), c.rgb, u_Rate), c.a); }\n");
  // Looks in shader/ first, so the files are found by their bare names; the empty entry keeps the
  // plain path as a second choice.
  CCFileUtils::sharedFileUtils()->setSearchResolutionsOrder({ "shader/", "" });
  Shader::addAllShaders();
  for (int id = 0; id < 3; ++id) {
    CCGLProgram* program = CCShaderCache::sharedShaderCache()->programForKey(Shader::getShaderName(id));
    // Has to stop the test, because the next line uses the program.
    ASSERT_NE(nullptr, program) << Shader::getShaderName(id);
    EXPECT_NE(0u, program->getProgram()) << Shader::getShaderName(id);
  }
  CCGLProgram* mask = CCShaderCache::sharedShaderCache()->programForKey("shader_MaskWithMultiTexture");
  // GL answers -1 for a uniform the linked program does not have, so this shows that the mask
  // texture can really be set.
  EXPECT_NE(-1, mask->getUniformLocationForName("u_maskTexture"));
  // The engine's own programs are back after the purge.
  EXPECT_NE(nullptr, CCShaderCache::sharedShaderCache()->programForKey(kCCShader_PositionTextureColor));
}

// Compares the drawn picture with the filter's own result on the same pixels, so that a shift, a
// mirrored image or a wrong blend on the way through GL would be noticed.
TEST_F(ShaderDrawTest, ABlurredTextureDrawsIntoARenderTexture) {
  constexpr int kSize = 16;
  Pixels pixels = split(kSize, kSize);
  MutableTexture2D* texture = MutableTexture2D::createWithImage(imageOf(pixels, kSize, kSize));
  ASSERT_NE(nullptr, texture);
  texture->blur(3);
  CCRenderTexture* target = MutableTexture2D::createRenderTexture(texture);
  ASSERT_NE(nullptr, target);
  CCImage* drawn = target->newCCImage(true);
  ASSERT_NE(nullptr, drawn);
  ASSERT_EQ(kSize, drawn->getWidth());
  const Pixels expected = blurred(pixels, kSize, kSize, 3);
  const unsigned char* data = drawn->getData();
  // Samples rows 2, 7 and 12, away from the top and bottom borders.
  for (int y = 2; y < kSize - 2; y += 5) {
    for (int x = 0; x < kSize; ++x) {
      const size_t at = static_cast<size_t>((y * kSize + x) * 4);
      // The tolerance of 3 leaves room for rounding in the drawing.
      EXPECT_NEAR(expected[at], data[at], 3) << "x " << x << " y " << y;
      EXPECT_EQ(255, data[at + 3]);
    }
  }
  // The edge is soft: grey between the halves, not a hard step.
  const size_t edge = static_cast<size_t>((8 * kSize + 7) * 4);
  EXPECT_GT(data[edge], 20);
  EXPECT_LT(data[edge], 235);
  // newCCImage hands over an image that the caller owns, so each one is released by hand.
  drawn->release();

  // Restored, the hard edge comes back.
  texture->restore();
  // The texture must have kept its original pixels through the blur: the same byte is full white
  // again, where before it was grey.
  CCRenderTexture* sharp = MutableTexture2D::createRenderTexture(texture);
  CCImage* again = sharp->newCCImage(true);
  EXPECT_EQ(255, again->getData()[edge]);
  again->release();
}

}  // namespace
