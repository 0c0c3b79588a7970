// @file Render textures: what is drawn into one reads back, shows through its sprite and saves as a PNG.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "draw/DrawFixture.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCRenderTexture.h"
#include "engine/render/MatrixStack.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCScene.h"

namespace drawtest {

namespace {

// Draws into offscreen textures and checks the outcome as an image read back, as GL state left
// behind, as a sprite in a drawn frame and as a saved PNG. Drawing takes three steps in order:
// beginWithClear(), a node visited by hand, then end(). quarterFilled() supplies the picture for
// every test but the clipping one; with colour in a single corner, a picture flipped either way is
// noticed. Images come top row first unless newCCImage() is given false.
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kClear { 0, 0, 0, 0 };
const Rgba kBlack { 0, 0, 0, 255 };

// Rows follow each other with four bytes per pixel, and y counts from the first stored row. In a
// 40-pixel-wide image, (5, 35) starts at byte (35 × 40 + 5) × 4 = 5620. Nothing checks the range,
// so x and y must lie within the image.
Rgba imagePixel(CCImage* image, int x, int y) {
  const unsigned char* p = image->getData() + (static_cast<size_t>(y) * image->getWidth() + x) * 4;
  return Rgba { p[0], p[1], p[2], p[3] };
}

// A red layer over the bottom-left quarter of a 20 × 20 point render texture.
CCRenderTexture* quarterFilled() {
  CCRenderTexture* target = CCRenderTexture::create(20, 20);
  target->beginWithClear(0, 0, 0, 0);
  // The layer sits at the texture's origin, its bottom-left corner, and needs no scene to be
  // drawn.
  CCLayerColor::create(ccc4(255, 0, 0, 255), 10, 10)->visit();
  target->end();
  return target;
}

using RenderTextureTest = DrawTest;

TEST_F(RenderTextureTest, ReadsBackWhatWasDrawnIntoIt) {
  CCRenderTexture* target = quarterFilled();
  CCImage* image = target->newCCImage();
  ASSERT_NE(image, nullptr);
  // 20 points at a content scale of 2, the top row first.
  ASSERT_EQ(image->getWidth(), 40);
  ASSERT_EQ(image->getHeight(), 40);
  // The layer's 10 points are 20 pixels, so red fills columns 0 to 19 of rows 20 to 39; the other
  // two samples fall in the top-left and bottom-right quarters.
  EXPECT_TRUE(isColour(imagePixel(image, 5, 35), kRed));
  EXPECT_TRUE(isColour(imagePixel(image, 5, 5), kClear));
  EXPECT_TRUE(isColour(imagePixel(image, 35, 35), kClear));
  image->release();

  // With the bottom row first, the same red corner is found at (5, 5).
  CCImage* bottomUp = target->newCCImage(false);
  EXPECT_TRUE(isColour(imagePixel(bottomUp, 5, 5), kRed));
  bottomUp->release();
}

TEST_F(RenderTextureTest, EndPutsTheFrameBufferViewportAndMatricesBack) {
  GLint viewportBefore[4] {};
  glGetIntegerv(GL_VIEWPORT, viewportBefore);
  const engine::Mat4 projection = engine::MatrixStack::get(engine::MatrixMode::Projection);
  // The texture itself is not used; only the state that end() leaves behind matters.
  quarterFilled();
  // Starts at -1 so that a query that writes nothing cannot pass for 0, the default framebuffer.
  GLint framebuffer = -1;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  GLint viewport[4] {};
  glGetIntegerv(GL_VIEWPORT, viewport);
  EXPECT_EQ(framebuffer, 0);
  EXPECT_EQ(viewport[2], viewportBefore[2]);
  EXPECT_EQ(viewport[3], viewportBefore[3]);
  EXPECT_TRUE(engine::MatrixStack::get(engine::MatrixMode::Projection) == projection);
  EXPECT_EQ(engine::MatrixStack::depth(engine::MatrixMode::ModelView), 1);
}

TEST_F(RenderTextureTest, ItsSpriteShowsTheTextureUprightInTheScene) {
  CCRenderTexture* target = quarterFilled();
  // The sprite is centred on the node: the texture spans 40..60 × 40..60.
  target->setPosition(CCPoint(50, 50));
  scene()->addChild(target);
  drawFrame();
  // Red covers 40 to 50 both ways. The rest of the texture is transparent and lets the frame's
  // black through.
  EXPECT_TRUE(isColour(pixelAt(44, 44), kRed));
  EXPECT_TRUE(isColour(pixelAt(44, 56), kBlack));
  EXPECT_TRUE(isColour(pixelAt(56, 44), kBlack));
}

TEST_F(RenderTextureTest, ClippingWorksInsideIt) {
  CCRenderTexture* target = CCRenderTexture::create(20, 20);
  // The stencil is 5 points, or 10 pixels, wide. Pixel (20, 20) lies outside it but still under
  // the red layer, so it is clear only if the clipping works.
  CCClippingNode* clip = CCClippingNode::create(CCLayerColor::create(ccc4(255, 255, 255, 255), 5, 5));
  clip->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 20, 20));
  target->beginWithClear(0, 0, 0, 0);
  clip->visit();
  target->end();
  CCImage* image = target->newCCImage(false);
  EXPECT_TRUE(isColour(imagePixel(image, 2, 2), kRed));
  EXPECT_TRUE(isColour(imagePixel(image, 20, 20), kClear));
  image->release();
}

TEST_F(RenderTextureTest, SavesAPngUnderTheWritableFolder) {
  // saveToFile() gets a bare name, so the writable folder must be set first for the file to turn
  // up where m_images looks for it.
  CCFileUtils::sharedFileUtils()->setWritablePath(m_images.path());
  CCRenderTexture* target = quarterFilled();
  ASSERT_TRUE(target->saveToFile("saved.png"));
  auto* image = new CCImage();
  ASSERT_TRUE(image->initWithImageFile(m_images.file("saved.png").c_str()));
  EXPECT_EQ(image->getWidth(), 40);
  EXPECT_TRUE(isColour(imagePixel(image, 5, 35), kRed));
  // Only alpha is compared, as the colour of a fully transparent pixel does not show.
  EXPECT_EQ(imagePixel(image, 35, 5).a, 0);
  image->release();
}

}  // namespace

}  // namespace drawtest
