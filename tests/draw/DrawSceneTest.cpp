// @file A small scene drawn offscreen: colour layer, sprites from a PNG, a Japanese label, a scale-9 sprite, clipping.
#include <gtest/gtest.h>

#include "draw/DrawFixture.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/scene/CCClippingNode.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCLayerGradient.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/support/LayoutBuilder.h"

namespace drawtest {

namespace {

const Rgba kBlack { 0, 0, 0, 255 };
const Rgba kBlue { 0, 0, 255, 255 };
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kGreen { 0, 255, 0, 255 };
const Rgba kYellow { 255, 255, 0, 255 };
const Rgba kMagenta { 255, 0, 255, 255 };
const Rgba kWhite { 255, 255, 255, 255 };

CCLayerColor* layer(const Rgba& colour, float width, float height, float x = 0, float y = 0) {
  CCLayerColor* result = CCLayerColor::create(
      ccc4(static_cast<GLubyte>(colour.r), static_cast<GLubyte>(colour.g), static_cast<GLubyte>(colour.b),
           static_cast<GLubyte>(colour.a)),
      width, height);
  result->setPosition(CCPoint(x, y));
  return result;
}

class DrawSceneTest : public DrawTest {
 protected:
  void SetUp() override {
    DrawTest::SetUp();
    if (IsSkipped()) return;
    scene()->addChild(layer(kBlue, kDesignWidth, kDesignHeight), -10);
  }

  // A clipping node at (x, y) whose stencil is a 10 × 10 layer at its origin and whose content
  // is a red 20 × 20 layer.
  CCClippingNode* addClippedSquare(float x, float y, bool inverted) {
    CCClippingNode* clip = CCClippingNode::create(layer(kWhite, 10, 10));
    clip->setInverted(inverted);
    clip->setPosition(CCPoint(x, y));
    clip->addChild(layer(kRed, 20, 20));
    scene()->addChild(clip);
    return clip;
  }
};

TEST_F(DrawSceneTest, ColourLayerFillsTheDesignAreaInsideTheShowAllLetterBox) {
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(1, 1), kBlue));
  EXPECT_TRUE(isColour(pixelAt(159.5f, 119.5f), kBlue));
  // The bands above and below the design area keep the clear colour.
  EXPECT_TRUE(isColour(framePixel(160, 5), kBlack));
  EXPECT_TRUE(isColour(framePixel(160, kFrameHeight - 5), kBlack));
}

TEST_F(DrawSceneTest, SpriteShowsItsPictureUprightAndFlipped) {
  writePng("halves.png", 16, 16, halves(16, 16, kGreen, kRed));
  CCSprite* upright = CCSprite::create("halves.png");
  ASSERT_FALSE(upright->isPlaceholder());
  // 16 pixels at a content scale of 2: 8 points, centred on its position.
  upright->setPosition(CCPoint(12, 12));
  CCSprite* flipped = CCSprite::create("halves.png");
  flipped->setFlipY(true);
  flipped->setPosition(CCPoint(28, 12));
  CCSprite* tinted = CCSprite::create("halves.png");
  tinted->setColor(ccc3(0, 0, 0));
  tinted->setPosition(CCPoint(44, 12));
  scene()->addChild(upright);
  scene()->addChild(flipped);
  scene()->addChild(tinted);
  drawFrame();

  EXPECT_TRUE(isColour(pixelAt(12, 14), kGreen));
  EXPECT_TRUE(isColour(pixelAt(12, 10), kRed));
  EXPECT_TRUE(isColour(pixelAt(28, 14), kRed));
  EXPECT_TRUE(isColour(pixelAt(28, 10), kGreen));
  EXPECT_TRUE(isColour(pixelAt(44, 14), kBlack));
  // Just outside the quad.
  EXPECT_TRUE(isColour(pixelAt(12, 16.5f), kBlue));
  EXPECT_TRUE(isColour(pixelAt(7.5f, 12), kBlue));
}

TEST_F(DrawSceneTest, MissingImageDrawsThePlaceholder) {
  CCSprite* sprite = CCSprite::create("missing.png");
  ASSERT_TRUE(sprite->isPlaceholder());
  sprite->setScale(4);
  sprite->setPosition(CCPoint(80, 60));
  scene()->addChild(sprite);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(80, 60), kMagenta));
}

TEST_F(DrawSceneTest, JapaneseLabelHasTextPixelsInsideItsBoxOnly) {
  CCLabelTTF* label = CCLabelTTF::create("日本語のテキスト", "Helvetica", 10);
  label->setPosition(CCPoint(80, 90));
  scene()->addChild(label);
  drawFrame();

  int left = 0, top = 0, right = 0, bottom = 0;
  frameRectFor(label->boundingBox(), left, top, right, bottom);
  ASSERT_GT(right - left, 20);
  int inked = 0;
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      if (!isColour(framePixel(x, y), kBlue, 8)) ++inked;
    }
  }
  EXPECT_GT(inked, 50) << "no glyphs drawn inside the label's box";
  // A ring of pixels just outside the box stays background.
  int strayed = 0;
  for (int x = left - 3; x <= right + 3; ++x) {
    strayed += !isColour(framePixel(x, top - 3), kBlue) + !isColour(framePixel(x, bottom + 3), kBlue);
  }
  for (int y = top - 3; y <= bottom + 3; ++y) {
    strayed += !isColour(framePixel(left - 3, y), kBlue) + !isColour(framePixel(right + 3, y), kBlue);
  }
  EXPECT_EQ(strayed, 0);
}

// Font sizes far beyond any screen, as a damaged layout may give them, are read and drawn within
// a texture's bounds; no size reaches an integer it cannot fit.
TEST_F(DrawSceneTest, LabelsWithHugeFontSizesReadAndDrawWithinBounds) {
  using testsupport::LayoutNode;
  LayoutNode root("CCNode");
  for (float size : { 3.48e9f, 6.17e16f, -1e30f }) {
    root.child(LayoutNode("CCLabelTTF").propText("string", "あa").propFloatScale("fontSize", size, 0));
  }
  auto bytes = testsupport::LayoutBuilder().root(root).bytes();
  auto* reader = new CCBReader(CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary());
  CCNode* node = reader->readNodeGraphFromData(bytes.data(), bytes.size(), nullptr, CCSize(320, 480));
  reader->release();
  ASSERT_NE(node, nullptr);
  scene()->addChild(node);
  drawFrame();
  ASSERT_EQ(3u, node->getChildrenCount());
  for (unsigned int i = 0; i < node->getChildrenCount(); ++i) {
    auto* label = static_cast<CCLabelTTF*>(node->getChildren()->objectAtIndex(i));
    EXPECT_LE(label->getContentSize().width, 8192.f);
    EXPECT_LE(label->getContentSize().height, 8192.f);
  }
  EXPECT_EQ(0.f, static_cast<CCLabelTTF*>(node->getChildren()->objectAtIndex(2))->getContentSize().width);
}

TEST_F(DrawSceneTest, ScaleNineSpriteStretchesItsCentreAndKeepsItsBorders) {
  // 12 × 12 pixels: a 4-pixel yellow border around a magenta centre (the middle third).
  std::vector<unsigned char> picture = solid(12, 12, kYellow);
  for (int y = 4; y < 8; ++y) {
    for (int x = 4; x < 8; ++x) {
      unsigned char* p = &picture[static_cast<size_t>(y * 12 + x) * 4];
      p[0] = 255, p[1] = 0, p[2] = 255;
    }
  }
  writePng("frame.png", 12, 12, picture);
  CCScale9Sprite* panel = CCScale9Sprite::create("frame.png");
  panel->setAnchorPoint(CCPoint(0, 0));
  panel->setPosition(CCPoint(8, 40));
  panel->setPreferredSize(CCSize(40, 20));
  scene()->addChild(panel);
  drawFrame();

  // Borders stay 2 points wide; the centre fills the rest.
  EXPECT_TRUE(isColour(pixelAt(9, 50), kYellow));
  EXPECT_TRUE(isColour(pixelAt(47, 50), kYellow));
  EXPECT_TRUE(isColour(pixelAt(28, 41), kYellow));
  EXPECT_TRUE(isColour(pixelAt(28, 59), kYellow));
  EXPECT_TRUE(isColour(pixelAt(28, 50), kMagenta));
  // Near a slice's edge linear filtering blends in the neighbouring texels, as on the phone.
  EXPECT_TRUE(isColour(pixelAt(20, 50), kMagenta));
  EXPECT_TRUE(isColour(pixelAt(48.5f, 50), kBlue));
  EXPECT_TRUE(isColour(pixelAt(28, 60.5f), kBlue));
}

TEST_F(DrawSceneTest, ClippingNodeShowsItsContentOnlyInsideTheStencil) {
  addClippedSquare(60, 40, false);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(65, 45), kRed));
  // Content clipped away: the background shows.
  EXPECT_TRUE(isColour(pixelAt(75, 55), kBlue));
  EXPECT_TRUE(isColour(pixelAt(65, 55), kBlue));
  // The stencil itself is never drawn.
  EXPECT_FALSE(isColour(pixelAt(65, 45), kWhite));
}

TEST_F(DrawSceneTest, InvertedClippingNodeShowsItsContentOutsideTheStencil) {
  addClippedSquare(90, 40, true);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(95, 45), kBlue));
  EXPECT_TRUE(isColour(pixelAt(105, 55), kRed));
  EXPECT_TRUE(isColour(pixelAt(95, 55), kRed));
}

TEST_F(DrawSceneTest, AlphaThresholdMasksWithTheStencilPicturesOpaquePart) {
  // Left half opaque, right half transparent.
  std::vector<unsigned char> picture = solid(16, 16, kWhite);
  for (int y = 0; y < 16; ++y) {
    for (int x = 8; x < 16; ++x) picture[static_cast<size_t>(y * 16 + x) * 4 + 3] = 0;
  }
  writePng("half.png", 16, 16, picture);
  for (float threshold : {0.5f, 1.0f}) {
    SCOPED_TRACE("threshold " + std::to_string(threshold));
    if (CCNode* previous = scene()->getChildByTag(7)) previous->removeFromParent();
    CCSprite* stencil = CCSprite::create("half.png");
    stencil->setAnchorPoint(CCPoint(0, 0));
    CCClippingNode* clip = CCClippingNode::create(stencil);
    clip->setAlphaThreshold(threshold);
    clip->setPosition(CCPoint(120, 40));
    clip->addChild(layer(kGreen, 8, 8));
    scene()->addChild(clip, 0, 7);
    drawFrame();
    EXPECT_TRUE(isColour(pixelAt(122, 44), kGreen));
    // Under a threshold only the opaque half masks; at 1 the stencil's whole quad does.
    EXPECT_TRUE(isColour(pixelAt(126, 44), threshold < 1 ? kBlue : kGreen));
  }
}

TEST_F(DrawSceneTest, NestedClippingNodesShowTheOverlapOfTheirStencils) {
  CCClippingNode* outer = CCClippingNode::create(layer(kWhite, 20, 20));
  outer->setPosition(CCPoint(20, 80));
  CCClippingNode* inner = CCClippingNode::create(layer(kWhite, 20, 20, 10, 10));
  inner->addChild(layer(kRed, 40, 40, -10, -10));
  outer->addChild(inner);
  // Drawn after the nested node: masked by the outer stencil alone again.
  outer->addChild(layer(kGreen, 5, 5), 1);
  scene()->addChild(outer);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(35, 95), kRed));
  EXPECT_TRUE(isColour(pixelAt(22, 82), kGreen));
  EXPECT_TRUE(isColour(pixelAt(28, 88), kBlue));
  EXPECT_TRUE(isColour(pixelAt(45, 105), kBlue));
  EXPECT_TRUE(isColour(pixelAt(35, 102), kBlue));
}

TEST_F(DrawSceneTest, GradientLayerRunsFromItsStartColourAtTheTopToItsEndColour) {
  CCLayerGradient* gradient = CCLayerGradient::create(ccc4(255, 0, 0, 255), ccc4(0, 255, 0, 255));
  gradient->setContentSize(CCSize(20, 40));
  gradient->setPosition(CCPoint(130, 70));
  scene()->addChild(gradient);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(140, 109.8f), kRed, 12));
  EXPECT_TRUE(isColour(pixelAt(140, 70.2f), kGreen, 12));
}

TEST_F(DrawSceneTest, DrawingLogsNoErrors) {
  writePng("halves.png", 16, 16, halves(16, 16, kGreen, kRed));
  scene()->addChild(CCSprite::create("halves.png"));
  scene()->addChild(CCLabelTTF::create("テスト", "Helvetica", 12));
  addClippedSquare(60, 40, false);
  drawFrame();
  drawFrame();
  EXPECT_TRUE(engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).empty());
}

}  // namespace

}  // namespace drawtest
