// @file The other node kinds drawn: rotated sheet frames, progress bars, draw-node shapes, scissor boxes.
#include <gtest/gtest.h>

#include <GLES2/gl2.h>

#include "draw/DrawFixture.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTextureCache.h"
#include "engine/scene/CCDrawNode.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLayerColor.h"
#include "engine/scene/CCProgressTimer.h"
#include "engine/scene/CCScene.h"
#include "engine/scene/CCSprite.h"

namespace drawtest {

namespace {

// Builds one kind of node per test, draws a frame with it and compares single pixels inside the
// shape and just outside it. Positions are design points, while the PNGs written here hold two
// pixels per point, so a 40-pixel-wide picture spans 20 points. The order is fixed: add the node
// to scene(), call drawFrame(), then read with pixelAt(). Black is what a sample finds where no
// node has drawn. Only the scissor test needs a node class of its own, which records the view's
// state during its visit for the test to read afterwards.
const Rgba kBlack { 0, 0, 0, 255 };
const Rgba kRed { 255, 0, 0, 255 };
const Rgba kGreen { 0, 255, 0, 255 };
const Rgba kWhite { 255, 255, 255, 255 };

// Clips its children to a box in design points through the GL view, as scrolling views do.
class ScissorNode : public CCNode {
 public:
  // The node is handed out autoreleased, so a parent has to retain it if it is to outlive the
  // pool's next clearing.
  static ScissorNode* create(const CCRect& box) {
    auto* node = new ScissorNode();
    node->init();
    node->m_box = box;
    node->autorelease();
    return node;
  }
  // Turns the scissor test on around the children's draw only. The box goes to the view as it
  // stands, without this node's transform, so moving the node would not move the clipped area.
  void visit() override {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    glEnable(GL_SCISSOR_TEST);
    view->setScissorInPoints(m_box.origin.x, m_box.origin.y, m_box.size.width, m_box.size.height);
    // Both values are kept in members because the test can look only after the frame, when the
    // scissor test is off again.
    m_enabledInside = view->isScissorEnabled();
    m_rectInside = view->getScissorRect();
    CCNode::visit();
    // Left enabled, the box would also clip whatever is drawn next, and glClear with it.
    glDisable(GL_SCISSOR_TEST);
  }

  CCRect m_box;
  // Starts false, so the test fails if visit() is never reached.
  bool m_enabledInside { false };
  CCRect m_rectInside;
};

using DrawKindsTest = DrawTest;

TEST_F(DrawKindsTest, RotatedSheetFrameShowsUpright) {
  // The picture is 8 × 16 pixels, green above red; the sheet stores it turned a quarter
  // clockwise, 16 × 8, so its top lies on the right.
  std::vector<unsigned char> stored = solid(16, 8, kRed);
  // Turns the right half, columns 8 to 15, green. Only the red and green bytes change, as solid
  // red already has blue 0 and alpha 255.
  for (int y = 0; y < 8; ++y) {
    for (int x = 8; x < 16; ++x) {
      unsigned char* pixel = &stored[static_cast<size_t>(y * 16 + x) * 4];
      pixel[0] = 0;
      pixel[1] = 255;
    }
  }
  writePng("sheet.png", 16, 8, stored);
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage("sheet.png");
  ASSERT_NE(texture, nullptr);
  // The rectangle carries the upright size, 8 × 16, although the sheet's region is 16 wide and 8
  // high; the true flag marks the frame as turned.
  CCSpriteFrame* frame =
      CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 8, 16), true, CCPointZero, CCSize(8, 16));
  CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
  sprite->setPosition(CCPoint(40, 40));
  scene()->addChild(sprite);
  drawFrame();
  // 4 × 8 points centred on (40, 40).
  EXPECT_TRUE(isColour(pixelAt(40, 42), kGreen));
  // The sprite spans y 36 to 44 with the colours meeting at 40, so 38 is in the lower half and
  // 44.5 just above the top edge.
  EXPECT_TRUE(isColour(pixelAt(40, 38), kRed));
  EXPECT_TRUE(isColour(pixelAt(40, 44.5f), kBlack));
}

TEST_F(DrawKindsTest, ProgressBarShowsItsShareOfTheSprite) {
  writePng("white.png", 40, 20, solid(40, 20, kWhite));
  CCProgressTimer* bar = CCProgressTimer::create(CCSprite::create("white.png"));
  bar->setType(kCCProgressTimerTypeBar);
  // A midpoint at x 0 pins the bar to its left edge, and a change rate of (1, 0) lets the
  // percentage act on the width alone.
  bar->setMidpoint(CCPoint(0, 0.5f));
  bar->setBarChangeRate(CCPoint(1, 0));
  bar->setPercentage(25);
  bar->setAnchorPoint(CCPoint(0, 0));
  bar->setPosition(CCPoint(20, 20));
  scene()->addChild(bar);
  drawFrame();
  // The sprite is 20 × 10 points; a quarter from the left shows.
  EXPECT_TRUE(isColour(pixelAt(22, 25), kWhite));
  // A quarter of 20 points is 5, so the bar fills x 20 to 25: 24 is inside and 26 outside.
  EXPECT_TRUE(isColour(pixelAt(24, 25), kWhite));
  EXPECT_TRUE(isColour(pixelAt(26, 25), kBlack));
  EXPECT_TRUE(isColour(pixelAt(38, 25), kBlack));
}

TEST_F(DrawKindsTest, RadialProgressSweepsClockwiseFromTwelve) {
  writePng("white.png", 40, 40, solid(40, 40, kWhite));
  CCProgressTimer* sweep = CCProgressTimer::create(CCSprite::create("white.png"));
  // Type and midpoint stay at their defaults, which makes this a radial sweep about the centre.
  sweep->setPercentage(25);
  sweep->setPosition(CCPoint(80, 60));
  scene()->addChild(sweep);
  drawFrame();
  // A quarter clockwise from twelve o'clock: the top-right quarter of the 20-point square.
  EXPECT_TRUE(isColour(pixelAt(85, 65), kWhite));
  // The whole square spans 70 to 90 by 50 to 70; the three other quarters have to stay empty.
  EXPECT_TRUE(isColour(pixelAt(75, 65), kBlack));
  EXPECT_TRUE(isColour(pixelAt(85, 55), kBlack));
  EXPECT_TRUE(isColour(pixelAt(75, 55), kBlack));
}

TEST_F(DrawKindsTest, DrawNodeDrawsDotsSegmentsAndPolygons) {
  CCDrawNode* shapes = CCDrawNode::create();
  shapes->drawDot(CCPoint(20, 20), 5, ccc4f(1, 0, 0, 1));
  // The 2 is a radius: the line covers y 18 to 22, so 20.5 hits it and 24 misses.
  shapes->drawSegment(CCPoint(40, 20), CCPoint(70, 20), 2, ccc4f(0, 1, 0, 1));
  CCPoint square[] = {CCPoint(90, 10), CCPoint(110, 10), CCPoint(110, 30), CCPoint(90, 30)};
  // A border width of 0 leaves just the fill, which ends at x 110.
  shapes->drawPolygon(square, 4, ccc4f(1, 1, 1, 1), 0, ccc4f(0, 0, 0, 0));
  scene()->addChild(shapes);
  drawFrame();
  EXPECT_TRUE(isColour(pixelAt(20, 20), kRed));
  EXPECT_TRUE(isColour(pixelAt(20, 27), kBlack));
  EXPECT_TRUE(isColour(pixelAt(55, 20.5f), kGreen));
  EXPECT_TRUE(isColour(pixelAt(55, 24), kBlack));
  EXPECT_TRUE(isColour(pixelAt(100, 20), kWhite));
  EXPECT_TRUE(isColour(pixelAt(112, 20), kBlack));
}

TEST_F(DrawKindsTest, ScissorBoxInDesignPointsClipsItsChildren) {
  ScissorNode* clip = ScissorNode::create(CCRect(10, 10, 30, 20));
  // The layer is far larger than the box, so black around the box can come only from clipping.
  clip->addChild(CCLayerColor::create(ccc4(255, 0, 0, 255), 160, 120));
  scene()->addChild(clip);
  drawFrame();
  EXPECT_TRUE(clip->m_enabledInside);
  // The view reports the box in design points again, not in frame pixels.
  EXPECT_FLOAT_EQ(clip->m_rectInside.origin.x, 10);
  EXPECT_FLOAT_EQ(clip->m_rectInside.origin.y, 10);
  EXPECT_FLOAT_EQ(clip->m_rectInside.size.width, 30);
  EXPECT_FLOAT_EQ(clip->m_rectInside.size.height, 20);
  // The box spans x 10 to 40 and y 10 to 30; the samples lie one point to either side of its
  // edges.
  EXPECT_TRUE(isColour(pixelAt(11, 11), kRed));
  EXPECT_TRUE(isColour(pixelAt(39, 29), kRed));
  EXPECT_TRUE(isColour(pixelAt(41, 20), kBlack));
  EXPECT_TRUE(isColour(pixelAt(20, 31), kBlack));
  EXPECT_TRUE(isColour(pixelAt(9, 20), kBlack));
  EXPECT_FALSE(CCEGLView::sharedOpenGLView()->isScissorEnabled());
}

}  // namespace

}  // namespace drawtest
