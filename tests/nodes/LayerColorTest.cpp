// @file Colour and gradient layers: corners, corner colours, opacity from the colour's alpha, gradient vectors.
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCLayerGradient.h"
#include "nodes/NodeTestSupport.h"

namespace {

// Checks the vertices and colours that colour and gradient layers compute for their four corners,
// without drawing anything. Each test changes a layer through its setters and reads the corner
// arrays straight afterwards, so the setters have to bring them up to date at once. Colours go in
// as bytes and come out as floats from 0 to 1, with alpha kept apart from the colour.
class LayerColorTest : public testnodes::NodeTest {};

// One step of a byte colour is about 0.0039, so the tolerance absorbs float rounding but still
// tells neighbouring values apart.
void expectColor(const ccColor4F& actual, float r, float g, float b, float a, const char* what) {
  EXPECT_NEAR(actual.r, r, 1e-4f) << what;
  EXPECT_NEAR(actual.g, g, 1e-4f) << what;
  EXPECT_NEAR(actual.b, b, 1e-4f) << what;
  EXPECT_NEAR(actual.a, a, 1e-4f) << what;
}

// The order is that of the layer's corner arrays, which these values index directly.
enum Corner { kBottomLeft, kBottomRight, kTopLeft, kTopRight };

TEST_F(LayerColorTest, TheColoursAlphaIsTheOpacityAndEveryCornerCarriesBoth) {
  CCLayerColor* layer = CCLayerColor::create(ccc4(255, 0, 51, 128), 100, 50);
  EXPECT_EQ(layer->getOpacity(), 128);
  EXPECT_EQ(layer->getColor(), ccc3(255, 0, 51));
  EXPECT_TRUE(layer->getContentSize().equals(CCSize(100, 50)));
  const ccVertex2F* corners = layer->getSquareVertices();
  EXPECT_FLOAT_EQ(corners[kBottomRight].x, 100);
  EXPECT_FLOAT_EQ(corners[kTopLeft].y, 50);
  EXPECT_FLOAT_EQ(corners[kTopRight].x, 100);
  EXPECT_FLOAT_EQ(corners[kTopRight].y, 50);
  // 51 / 255 is 0.2. Red stays 1 although alpha is about half: the colour is not premultiplied,
  // which is what the source alpha blend below needs.
  for (int i = 0; i < 4; ++i) expectColor(layer->getSquareColors()[i], 1, 0, 0.2f, 128 / 255.f, "created");
  EXPECT_EQ(layer->getBlendFunc().src, CC_GL_SRC_ALPHA);
  EXPECT_EQ(layer->getBlendFunc().dst, CC_GL_ONE_MINUS_SRC_ALPHA);

  layer->setOpacity(0);
  layer->setColor(ccc3(0, 255, 0));
  // Setting the colour after the opacity must leave the opacity at 0.
  for (int i = 0; i < 4; ++i) expectColor(layer->getSquareColors()[i], 0, 1, 0, 0, "changed");

  layer->changeWidth(30);
  EXPECT_FLOAT_EQ(layer->getSquareVertices()[kTopRight].x, 30);
  layer->changeHeight(70);
  EXPECT_FLOAT_EQ(layer->getSquareVertices()[kTopRight].y, 70);
  layer->changeWidthAndHeight(5, 6);
  EXPECT_TRUE(layer->getContentSize().equals(CCSize(5, 6)));

  // A parent's cascading opacity shows in the corners.
  CCLayerColor* fade = CCLayerColor::create(ccc4(0, 0, 0, 255));
  // A layer created without a size covers the window.
  EXPECT_TRUE(fade->getContentSize().equals(CCDirector::sharedDirector()->getWinSize()));
  CCNode* parent = CCNode::create();
  parent->setCascadeOpacityEnabled(true);
  parent->addChild(fade);
  parent->setOpacity(51);
  // The layer's own opacity is still 255; the parent's 51 / 255 brings the corner down to 0.2.
  expectColor(fade->getSquareColors()[kTopLeft], 0, 0, 0, 0.2f, "cascaded");

  CCLayerColor* empty = CCLayerColor::create();
  EXPECT_EQ(empty->getOpacity(), 0);
}

TEST_F(LayerColorTest, AGradientRunsFromStartToEndAlongItsVector) {
  CCLayerGradient* layer = CCLayerGradient::create(ccc4(255, 0, 0, 255), ccc4(0, 0, 255, 51));
  EXPECT_TRUE(layer->getVector().equals(CCPoint(0, -1)));
  EXPECT_EQ(layer->getOpacity(), 255);
  EXPECT_EQ(layer->getStartColor(), ccc3(255, 0, 0));
  EXPECT_EQ(layer->getEndColor(), ccc3(0, 0, 255));
  EXPECT_EQ(layer->getStartOpacity(), 255);
  EXPECT_EQ(layer->getEndOpacity(), 51);
  // Downwards: start along the top, end along the bottom.
  const ccColor4F* colors = layer->getSquareColors();
  expectColor(colors[kTopLeft], 1, 0, 0, 1, "top left");
  expectColor(colors[kTopRight], 1, 0, 0, 1, "top right");
  expectColor(colors[kBottomLeft], 0, 0, 1, 0.2f, "bottom left");
  expectColor(colors[kBottomRight], 0, 0, 1, 0.2f, "bottom right");

  // The layer's opacity scales both ends.
  layer->setOpacity(128);
  // The pointer fetched earlier is used to the end of the test, so the layer has to rewrite the
  // same array when a setter runs.
  expectColor(colors[kTopLeft], 1, 0, 0, 128 / 255.f, "faded top");
  // The two alphas multiply: the end's own 0.2 times 128 / 255 is about 0.1.
  expectColor(colors[kBottomLeft], 0, 0, 1, 0.2f * 128 / 255.f, "faded bottom");
  // Back to full opacity, so that the fade does not enter the numbers below.
  layer->setOpacity(255);

  // Left to right.
  layer->setVector(CCPoint(1, 0));
  expectColor(colors[kBottomLeft], 1, 0, 0, 1, "left");
  expectColor(colors[kTopRight], 0, 0, 1, 0.2f, "right");

  // Diagonal: the far corners are the two ends, the others halfway.
  layer->setVector(CCPoint(1, 1));
  expectColor(colors[kBottomLeft], 1, 0, 0, 1, "diagonal start");
  expectColor(colors[kTopRight], 0, 0, 1, 0.2f, "diagonal end");
  // Halfway between the ends, alpha is (1 + 0.2) / 2 = 0.6, and red and blue are 0.5 each.
  expectColor(colors[kBottomRight], 0.5f, 0, 0.5f, 0.6f, "diagonal middle");

  // Compressed interpolation still reaches both ends at the corners of a skewed vector;
  // without it the corners fall short.
  layer->setVector(CCPoint(2, 1));
  EXPECT_NEAR(colors[kBottomLeft].r, 1, 1e-4f);
  layer->setCompressedInterpolation(false);
  EXPECT_LT(colors[kBottomLeft].r, 0.99f);

  layer->setEndColor(ccc3(0, 255, 0));
  layer->setEndOpacity(255);
  layer->setStartOpacity(0);
  layer->setVector(CCPoint(0, -1));
  layer->setCompressedInterpolation(true);
  expectColor(colors[kBottomLeft], 0, 1, 0, 1, "new end");
  // A start opacity of 0 leaves the start colour red, so the gradient keeps its hue while it
  // fades.
  expectColor(colors[kTopLeft], 1, 0, 0, 0, "new start");
  layer->setStartColor(ccc3(0, 0, 0));
  // Changing the start colour does not touch the start opacity, which is still 0.
  expectColor(colors[kTopRight], 0, 0, 0, 0, "black start");
}

}  // namespace
