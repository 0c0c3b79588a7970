// @file Nine-slice sprites: slices keep their borders and stretch the rest, insets, frames, placeholders.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/scene/CCSprite.h"
#include "engine/ui/CCScale9Sprite.h"
#include "tests/support/QuietSceneTest.h"

namespace {

// Nine-slice sprites are built from a plain 30 × 30 texture and checked slice by slice. SetUp
// creates the texture, frame() cuts the whole of it into a sprite frame, and the tests resize the
// sprite or change its insets, then read positions, texture rectangles and scales back through
// getSlice. The expected numbers all follow from the 30 point picture, so a change of the texture
// size changes nearly every one of them.
class CCScale9SpriteTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    // RGBA8888 takes four bytes a pixel, hence the factor 4.
    std::vector<unsigned char> pixels(30 * 30 * 4, 255);
    m_texture = new CCTexture2D();
    m_texture->initWithData(pixels.data(), kCCTexture2DPixelFormat_RGBA8888, 30, 30, CCSize(30, 30));
  }
  void TearDown() override {
    // Gives back the reference that new took in SetUp, before the base class tears down.
    m_texture->release();
    QuietSceneTest::TearDown();
  }
  CCSpriteFrame* frame() { return CCSpriteFrame::createWithTexture(m_texture, CCRect(0, 0, 30, 30)); }
  CCTexture2D* m_texture { nullptr };
};

// The rectangle is the size cut from the texture, before scaling; the size on screen is rect times
// scale, as in 15 × 85/15 = 85.
struct Slice {
  CCPoint position;
  CCSize rect;
  float scaleX, scaleY;
};

// Slices count row by row from the top left: 0 is the top left corner, 4 the centre, 8 the bottom
// right. The list must hold nine entries, because it is indexed without a check. ASSERT_NE ends
// only this helper, not the test that called it.
void expectSlices(CCScale9Sprite* sprite, const std::vector<Slice>& expected) {
  for (int i = 0; i < 9; ++i) {
    CCSprite* slice = sprite->getSlice(i);
    ASSERT_NE(slice, nullptr);
    EXPECT_EQ(slice->getPosition(), expected[i].position) << "slice " << i;
    EXPECT_EQ(slice->getTextureRect().size, expected[i].rect) << "slice " << i;
    EXPECT_FLOAT_EQ(slice->getScaleX(), expected[i].scaleX) << "slice " << i;
    EXPECT_FLOAT_EQ(slice->getScaleY(), expected[i].scaleY) << "slice " << i;
  }
}

TEST_F(CCScale9SpriteTest, CornersKeepTheirSizeAndTheMiddleStretches) {
  CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame(), CCRect(5, 10, 15, 10));
  EXPECT_EQ(sprite->getOriginalSize(), CCSize(30, 30));
  EXPECT_EQ(sprite->getContentSize(), CCSize(30, 30));
  // Positions count from the bottom left, so the top row starts at 50 − 10 = 40 and the right
  // column at 100 − 10 = 90.
  sprite->setPreferredSize(CCSize(100, 50));
  EXPECT_EQ(sprite->getContentSize(), CCSize(100, 50));
  // Borders: left 5, right 10, top 10, bottom 10; the centre is 85 × 30 points from 15 × 10.
  expectSlices(sprite, {
    { { 0, 40 }, { 5, 10 }, 1, 1 },  { { 5, 40 }, { 15, 10 }, 85.0f / 15, 1 },  { { 90, 40 }, { 10, 10 }, 1, 1 },
    { { 0, 10 }, { 5, 10 }, 1, 3 },  { { 5, 10 }, { 15, 10 }, 85.0f / 15, 3 },  { { 90, 10 }, { 10, 10 }, 1, 3 },
    { { 0, 0 }, { 5, 10 }, 1, 1 },   { { 5, 0 }, { 15, 10 }, 85.0f / 15, 1 },   { { 90, 0 }, { 10, 10 }, 1, 1 },
  });
}

TEST_F(CCScale9SpriteTest, InsetsDefaultToTheMiddleThirdAndCanBeSetOneByOne) {
  CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame());
  sprite->setContentSize(CCSize(60, 60));
  EXPECT_EQ(sprite->getSlice(0)->getTextureRect().size, CCSize(10, 10));
  // The default borders are 10 each, so the centre covers 60 − 20 = 40 points with 10 points of
  // texture.
  EXPECT_FLOAT_EQ(sprite->getSlice(4)->getScaleX(), 4);
  sprite->setInsetLeft(2);
  sprite->setInsetTop(3);
  sprite->setInsetRight(4);
  sprite->setInsetBottom(5);
  EXPECT_EQ(sprite->getCapInsets().origin, CCPoint(2, 3));
  // What the borders leave of the picture: 30 − 2 − 4 = 24 wide and 30 − 3 − 5 = 22 high.
  EXPECT_EQ(sprite->getCapInsets().size, CCSize(24, 22));
  EXPECT_EQ(sprite->getContentSize(), CCSize(60, 60)) << "new insets keep the size";
  EXPECT_EQ(sprite->getSlice(8)->getTextureRect().size, CCSize(4, 5));
  // Slice 2 is 4 wide and 3 high, which puts it at 60 − 4 = 56 and 60 − 3 = 57.
  EXPECT_EQ(sprite->getSlice(2)->getPosition(), CCPoint(56, 57)) << "the top row sits its own height below the top";
}

TEST_F(CCScale9SpriteTest, AnotherFrameKeepsTheSizeAndAMissingPictureShowsThePlaceholder) {
  CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame());
  sprite->setPreferredSize(CCSize(80, 20));
  CCSpriteFrame* small = CCSpriteFrame::createWithTexture(m_texture, CCRect(0, 0, 12, 12));
  // The original size follows the new frame, while the size asked for earlier stays.
  sprite->setSpriteFrame(small);
  EXPECT_EQ(sprite->getOriginalSize(), CCSize(12, 12));
  EXPECT_EQ(sprite->getContentSize(), CCSize(80, 20));

  // Both ways of naming a picture, by file and by frame, give a usable sprite with the shared
  // placeholder texture, not null.
  CCScale9Sprite* missing = CCScale9Sprite::create("no/such/image.png");
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->getTexture(), CCTexture2D::placeholder());
  CCScale9Sprite* missingFrame = CCScale9Sprite::createWithSpriteFrameName("no_such_frame.png");
  ASSERT_NE(missingFrame, nullptr);
  EXPECT_EQ(missingFrame->getTexture(), CCTexture2D::placeholder());
}

TEST_F(CCScale9SpriteTest, ColourAndOpacityReachEverySlice) {
  CCScale9Sprite* sprite = CCScale9Sprite::createWithSpriteFrame(frame());
  sprite->setOpacity(100);
  sprite->setColor(ccc3(10, 20, 30));
  for (int i = 0; i < 9; ++i) {
    // Values are set on the parent only; the displayed ones show what came down to the slice.
    EXPECT_EQ(sprite->getSlice(i)->getDisplayedOpacity(), 100) << i;
    EXPECT_TRUE(sprite->getSlice(i)->getDisplayedColor() == ccc3(10, 20, 30)) << i;
  }
}

}  // namespace
