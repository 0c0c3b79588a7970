// @file Sprites: texture rectangles, trimmed and rotated sprite frames, flips, colours, blending, missing images.
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/CCSpriteBatchNode.h"
#include "nodes/NodeTestSupport.h"
#include "tests/support/ScopedFileSandbox.h"

namespace {

// Checks sprites mainly through quad(), whose four corners carry the position, texture coordinates
// and colour that a sprite is drawn with. Textures are made in memory by makeTexture(), or come
// from a temporary folder where loading by file name is tested. Vertex y grows upwards while
// texture v grows downwards from the image's top row, so an unflipped, unrotated sprite has its
// largest v at the bottom corners. Expected coordinates are written as pixels over the texture's
// size, which ties them to the rectangles given.
class SpriteTest : public testnodes::NodeTest {};

// A failure is reported at the lines in here, so the corner's name is what tells the calls apart.
void expectTexCoord(const ccTex2F& actual, float u, float v, const char* corner) {
  EXPECT_FLOAT_EQ(actual.u, u) << corner;
  EXPECT_FLOAT_EQ(actual.v, v) << corner;
}

// z is left out: these tests place sprites in the plane only.
void expectVertex(const ccVertex3F& actual, float x, float y, const char* corner) {
  EXPECT_FLOAT_EQ(actual.x, x) << corner;
  EXPECT_FLOAT_EQ(actual.y, y) << corner;
}

TEST_F(SpriteTest, AWholeTextureOrAGaugeRectangleOfIt) {
  CCTexture2D* texture = makeTexture(64, 32, false);
  CCSprite* sprite = CCSprite::createWithTexture(texture);
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(64, 32)));
  EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(0, 0, 64, 32)));
  EXPECT_TRUE(sprite->getAnchorPoint().equals(CCPoint(0.5f, 0.5f)));
  // Bottom left of the sprite is the image's left edge and last row, so u is 0 and v is 1.
  expectTexCoord(sprite->quad().bl.texCoords, 0, 1, "bl");
  expectTexCoord(sprite->quad().tr.texCoords, 1, 0, "tr");
  expectVertex(sprite->quad().tr.vertices, 64, 32, "tr");

  // A gauge shows the left part of its image.
  sprite->setTextureRect(CCRect(0, 0, 16, 32));
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(16, 32)));
  expectTexCoord(sprite->quad().br.texCoords, 0.25f, 1, "br");
  expectVertex(sprite->quad().br.vertices, 16, 0, "br");
}

TEST_F(SpriteTest, ATrimmedFrameKeepsItsOriginalSizeAndSitsAtItsOffset) {
  CCTexture2D* texture = makeTexture(64, 32, true);
  // 20 x 16 pixels at (10, 4), trimmed from 30 x 24, its centre 3 right and 2 down of the original's.
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(
      texture, CCRect(10, 4, 20, 16), false, CCPoint(3, -2), CCSize(30, 24));
  // The cache is what createWithSpriteFrameName looks in, so the frame has to be added under this
  // name first.
  CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, "card_frame.png");

  CCSprite* sprite = CCSprite::createWithSpriteFrameName("card_frame.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(30, 24)));
  EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(10, 4, 20, 16)));
  // The trimmed part's lower left corner is the centre offset plus half of what was trimmed: x is
  // 3 + (30 - 20) / 2 = 8, y is -2 + (24 - 16) / 2 = 2.
  EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(3 + 5, -2 + 4)));
  // The quad covers the trimmed part alone, from (8, 2) to (8 + 20, 2 + 16) = (28, 18), inside a
  // content size of 30 × 24.
  expectVertex(sprite->quad().bl.vertices, 8, 2, "bl");
  expectVertex(sprite->quad().tr.vertices, 28, 18, "tr");
  // The rectangle's y counts from the top of the image, so the bottom edge is at 4 + 16 = 20 of 32
  // rows.
  expectTexCoord(sprite->quad().bl.texCoords, 10 / 64.f, 20 / 32.f, "bl");
  expectTexCoord(sprite->quad().tr.texCoords, 30 / 64.f, 4 / 32.f, "tr");
  EXPECT_TRUE(sprite->isFrameDisplayed(frame));

  // Flipped, the offset mirrors and the coordinates swap.
  sprite->setFlipX(true);
  EXPECT_TRUE(sprite->isFlipX());
  // The centre offset changes sign but the margin of 5 does not, so x becomes -3 + 5 = 2. Without
  // this a flipped trimmed picture would jump sideways within its original size.
  EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(-3 + 5, 2)));
  expectTexCoord(sprite->quad().bl.texCoords, 30 / 64.f, 20 / 32.f, "flipped bl");
  sprite->setFlipY(true);
  expectTexCoord(sprite->quad().bl.texCoords, 30 / 64.f, 4 / 32.f, "flipped both bl");
  // Now y mirrors as well: 2 + 4 = 6.
  EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(2, 2 + 4)));

  // What the sprite shows, as a frame.
  CCSpriteFrame* shown = sprite->displayFrame();
  // The frame handed back describes the image area, so the flips leave its rectangle as it was.
  EXPECT_TRUE(shown->getRectInPixels().equals(CCRect(10, 4, 20, 16)));
  EXPECT_TRUE(shown->getOriginalSizeInPixels().equals(CCSize(30, 24)));
  EXPECT_EQ(shown->getTexture(), texture);
}

TEST_F(SpriteTest, FrameGeometryIsInPointsAtTheContentScale) {
  // The scale is global and has to be set before the texture, frame and sprite are made. The
  // fixture puts it back to 1.
  engine::ContentScale::set(2);
  CCTexture2D* texture = makeTexture(64, 32, true);
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(
      texture, CCRect(10, 4, 20, 16), false, CCPoint(4, -2), CCSize(30, 24));
  CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(15, 12)));
  EXPECT_TRUE(sprite->getTextureRect().equals(CCRect(5, 2, 10, 8)));
  // Frame values come in pixels and are halved: x is 4 / 2 + (15 - 10) / 2 = 4.5, y is -2 / 2 +
  // (12 - 8) / 2 = 1.
  EXPECT_TRUE(sprite->getOffsetPosition().equals(CCPoint(2 + 2.5f, -1 + 2)));
  // Texture coordinates are fractions of the whole image, so they equal those of the same
  // rectangle at scale 1.
  expectTexCoord(sprite->quad().bl.texCoords, 10 / 64.f, 20 / 32.f, "bl");
  expectTexCoord(sprite->quad().tr.texCoords, 30 / 64.f, 4 / 32.f, "tr");
}

TEST_F(SpriteTest, ARotatedFrameReadsItsPixelsSideways) {
  CCTexture2D* texture = makeTexture(64, 32, true);
  // Stored turned: the 20-wide picture takes 16 columns and 20 rows of the texture.
  CCSpriteFrame* frame = CCSpriteFrame::createWithTexture(
      texture, CCRect(10, 4, 20, 16), true, CCPointZero, CCSize(20, 16));
  CCSprite* sprite = CCSprite::createWithSpriteFrame(frame);
  EXPECT_TRUE(sprite->isTextureRectRotated());
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(20, 16)));
  // The rectangle keeps the picture's upright size, 20 × 16, and the two sides change places in
  // the texture: right is 10 + 16 = 26, bottom is 4 + 20 = 24.
  float left = 10 / 64.f, right = 26 / 64.f, top = 4 / 32.f, bottom = 24 / 32.f;
  // Going right along the sprite goes down the texture, and going up the sprite goes right in it.
  // Swapping any two corners would show the picture mirrored or upside down.
  expectTexCoord(sprite->quad().bl.texCoords, left, top, "bl");
  expectTexCoord(sprite->quad().br.texCoords, left, bottom, "br");
  expectTexCoord(sprite->quad().tl.texCoords, right, top, "tl");
  expectTexCoord(sprite->quad().tr.texCoords, right, bottom, "tr");
}

TEST_F(SpriteTest, BlendAndColoursFollowWhetherTheTextureIsPremultiplied) {
  struct Case {
    bool premultiplied;
    GLenum src;
    ccColor4B corner;
  };
  // Colour (200, 100, 50) at opacity 128: premultiplied images get the colour scaled by it.
  for (const Case& c : { Case { true, CC_GL_ONE, ccc4(100, 50, 25, 128) },
                         Case { false, CC_GL_SRC_ALPHA, ccc4(200, 100, 50, 128) } }) {
    CCSprite* sprite = CCSprite::createWithTexture(makeTexture(8, 8, c.premultiplied));
    EXPECT_EQ(sprite->getBlendFunc().src, c.src);
    EXPECT_EQ(sprite->getBlendFunc().dst, CC_GL_ONE_MINUS_SRC_ALPHA);
    EXPECT_EQ(sprite->isOpacityModifyRGB(), c.premultiplied);
    sprite->setColor(ccc3(200, 100, 50));
    // Opacity is set after the colour on purpose: the corners must be scaled again from the full
    // colour when the opacity alone changes.
    sprite->setOpacity(128);
    const ccV3F_C4B_T2F_Quad& quad = sprite->quad();
    for (const ccV3F_C4B_T2F* corner : { &quad.bl, &quad.br, &quad.tl, &quad.tr }) {
      EXPECT_EQ(corner->colors, c.corner) << c.premultiplied;
    }
  }

  // An additive blend set by the game stays until the texture changes.
  CCSprite* glow = CCSprite::createWithTexture(makeTexture(8, 8, true));
  glow->setBlendFunc(ccBlendFunc { CC_GL_SRC_ALPHA, CC_GL_ONE });
  EXPECT_EQ(glow->getBlendFunc().dst, CC_GL_ONE);

  // A parent's cascading opacity reaches the corners.
  CCNode* parent = CCNode::create();
  // Cascading has to be switched on for the parent's opacity to reach its children. The child
  // itself is at 255, so the result is 255 × 51 / 255 = 51.
  parent->setCascadeOpacityEnabled(true);
  CCSprite* child = CCSprite::createWithTexture(makeTexture(8, 8, false));
  parent->addChild(child);
  parent->setOpacity(51);
  EXPECT_EQ(child->quad().tl.colors.a, 51);
}

TEST_F(SpriteTest, MissingImagesShowThePlaceholderWithOneLogLine) {
  // The sandbox keeps the lookups away from real files. Every case uses a name of its own, so each
  // log count stands for one request.
  testsupport::ScopedFileSandbox files;
  CCSprite* fromFile = CCSprite::create("images/not_there.png");
  ASSERT_NE(fromFile, nullptr);
  EXPECT_TRUE(fromFile->isPlaceholder());
  EXPECT_EQ(logLinesContaining("not_there.png"), 1u);

  CCSprite* withRect = CCSprite::create("images/also_missing.png", CCRect(0, 0, 40, 30));
  ASSERT_NE(withRect, nullptr);
  EXPECT_TRUE(withRect->isPlaceholder());
  // The placeholder takes the size asked for, so whatever is laid out around the sprite keeps its
  // place.
  EXPECT_TRUE(withRect->getContentSize().equals(CCSize(40, 30)));
  EXPECT_EQ(logLinesContaining("also_missing.png"), 1u);

  CCSprite* fromFrame = CCSprite::createWithSpriteFrameName("no_such_frame.png");
  ASSERT_NE(fromFrame, nullptr);
  EXPECT_TRUE(fromFrame->isPlaceholder());
  EXPECT_EQ(logLinesContaining("no_such_frame.png"), 1u);

  // A null frame is answered with a placeholder too, so callers get a sprite and not a null
  // pointer.
  CCSprite* nullFrame = CCSprite::createWithSpriteFrame(nullptr);
  ASSERT_NE(nullFrame, nullptr);
  EXPECT_TRUE(nullFrame->isPlaceholder());

  // A frame naming an image that is not there.
  CCSpriteFrame* orphan = CCSpriteFrame::create("images/gone.png", CCRect(0, 0, 10, 10));
  // The frame can be made without its image; the lack shows up when a sprite asks for the texture.
  // The frame's 10 × 10 still gives the size.
  CCSprite* fromOrphan = CCSprite::createWithSpriteFrame(orphan);
  ASSERT_NE(fromOrphan, nullptr);
  EXPECT_TRUE(fromOrphan->isPlaceholder());
  EXPECT_TRUE(fromOrphan->getContentSize().equals(CCSize(10, 10)));
}

TEST_F(SpriteTest, AnImageFileIsLoadedThroughTheTextureCache) {
  testsupport::ScopedFileSandbox files;
  std::string pixels(4 * 2 * 4, '\x7f');
  auto* image = new CCImage();
  image->initWithRawData(&pixels[0], static_cast<int>(pixels.size()), 4, 2, 8, false);
  // Writing has to succeed before going on: with no file the sprite below would be a placeholder,
  // and the later failures would hide the cause.
  ASSERT_TRUE(image->saveToFile(files.bundle().file("images/small.png").c_str(), false));
  image->release();

  CCSprite* sprite = CCSprite::create("images/small.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->isPlaceholder());
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(4, 2)));
  // Asking the cache again returns the same object, which shows that the sprite's texture is the
  // cached one and not a second load.
  EXPECT_EQ(sprite->getTexture(), CCTextureCache::sharedTextureCache()->addImage("images/small.png"));

  CCSpriteBatchNode* batch = CCSpriteBatchNode::create("images/small.png");
  ASSERT_NE(batch, nullptr);
  EXPECT_EQ(batch->getTexture(), sprite->getTexture());
  // A batch draws its children with one texture, so the child is made from the batch's own.
  batch->addChild(CCSprite::createWithTexture(batch->getTexture()));
  EXPECT_EQ(batch->getChildrenCount(), 1u);
}

TEST_F(SpriteTest, AnEmptySpriteHasNoTextureAndStraightAlpha) {
  CCSprite* sprite = CCSprite::create();
  EXPECT_EQ(sprite->getTexture(), nullptr);
  EXPECT_TRUE(sprite->getContentSize().equals(CCSizeZero));
  EXPECT_EQ(sprite->getBlendFunc().src, CC_GL_SRC_ALPHA);
  // A frame set later brings its texture and the matching blend.
  CCTexture2D* texture = makeTexture(16, 16, true);
  // This sprite had straight-alpha blending, so ONE here shows that the blend is chosen anew with
  // the premultiplied texture.
  sprite->setDisplayFrame(CCSpriteFrame::createWithTexture(texture, CCRect(0, 0, 8, 8)));
  EXPECT_EQ(sprite->getTexture(), texture);
  EXPECT_EQ(sprite->getBlendFunc().src, CC_GL_ONE);
  EXPECT_TRUE(sprite->getContentSize().equals(CCSize(8, 8)));
  // A null frame changes nothing: the sprite keeps its texture.
  sprite->setDisplayFrame(nullptr);
  EXPECT_EQ(sprite->getTexture(), texture);
}

}  // namespace
