// @file A node that shows a rectangle of a texture: a whole image, part of one, or a sprite frame.
#include "engine/scene/CCSprite.h"

#include <utility>

#include "engine/actions/CCAction.h"
#include "engine/base/Autoreleased.h"
#include "engine/base/CCLog.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"

namespace {

// Turns an image file, a texture or a sprite frame into a quad ready for drawing. The init methods
// end in the three-argument initWithTexture, which resets the sprite's state, then sets the
// texture and last the rectangle. Later changes of frame or flip go through the three-argument
// setTextureRect, which recomputes corners and texture coordinates together, while colour and
// opacity changes only rewrite the quad's colours. Rectangles and offsets are kept in points and
// are scaled to pixels where texture coordinates are computed or a frame is made.
CCRect pointsToPixels(const CCRect& rect) {
  float scale = engine::ContentScale::get();
  return CCRect(rect.origin.x * scale, rect.origin.y * scale, rect.size.width * scale, rect.size.height * scale);
}

// The size comes from the texture's content size and the origin is left at its default; a null
// texture leaves the whole rectangle at its default.
CCRect wholeTextureRect(CCTexture2D* texture) {
  CCRect rect;
  if (texture) rect.size = texture->getContentSize();
  return rect;
}

// A frame whose image is missing shows the placeholder (the texture cache logged the file).
CCTexture2D* textureOf(CCSpriteFrame* frame) {
  CCTexture2D* texture = frame->getTexture();
  return texture ? texture : CCTexture2D::placeholder();
}

}  // namespace

CCSprite::CCSprite() = default;

CCSprite::~CCSprite() {
  CC_SAFE_RELEASE(m_pobTexture);
}

CCSprite* CCSprite::create() {
  return engine::createAutoreleased<CCSprite>([](CCSprite* s) { return s->init(); });
}

CCSprite* CCSprite::create(const char* fileName) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithFile(fileName); });
}

CCSprite* CCSprite::create(const char* fileName, const CCRect& rect) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithFile(fileName, rect); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture); });
}

CCSprite* CCSprite::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithTexture(texture, rect); });
}

CCSprite* CCSprite::createWithSpriteFrame(CCSpriteFrame* frame) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrame(frame); });
}

CCSprite* CCSprite::createWithSpriteFrameName(const char* frameName) {
  return engine::createAutoreleased<CCSprite>([&](CCSprite* s) { return s->initWithSpriteFrameName(frameName); });
}

bool CCSprite::init() {
  return initWithTexture(nullptr, CCRectZero);
}

bool CCSprite::initWithTexture(CCTexture2D* texture) {
  return initWithTexture(texture, wholeTextureRect(texture));
}

bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
  return initWithTexture(texture, rect, false);
}

// The other init methods lead here, so a second init also drops flips, offsets and the old quad.
// Fields are written directly because the setters would return early or recompute geometry from
// half-reset state.
bool CCSprite::initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated) {
  if (!CCNode::init()) return false;
  m_bOpacityModifyRGB = true;
  m_sBlendFunc = engine::kBlendAlphaPremultiplied;
  m_bFlipX = false;
  m_bFlipY = false;
  setAnchorPoint(CCPoint(0.5f, 0.5f));
  m_obOffsetPosition = CCPointZero;
  m_obUnflippedOffsetPositionFromCenter = CCPointZero;
  m_sQuad = ccV3F_C4B_T2F_Quad {};
  // Refills the colours just cleared with the quad. For a premultiplied texture nothing later does
  // it: the opacity-modify flag is already true, so setOpacityModifyRGB returns before its own
  // updateColor.
  updateColor();
  setTexture(texture);
  // The blend follows the texture even when it did not change (straight alpha without one).
  updateBlendFunc();
  // Must come after setTexture, because texture coordinates are fractions of the texture's pixel
  // size.
  setTextureRect(rect, rotated, rect.size);
  return true;
}

// A rectangle with neither width nor height selects the whole placeholder. Any other is kept, so a
// missing file asked for with a 50 by 30 rectangle still gives a sprite of content size 50 by 30
// and leaves layout unchanged.
bool CCSprite::initWithPlaceholder(const CCRect& rect) {
  CCTexture2D* placeholder = CCTexture2D::placeholder();
  bool wholeTexture = rect.size.width <= 0 && rect.size.height <= 0;
  return initWithTexture(placeholder, wholeTexture ? wholeTextureRect(placeholder) : rect);
}

bool CCSprite::initWithFile(const char* fileName) {
  // The texture cache logs a missing or unreadable file.
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
  if (!texture) return initWithPlaceholder(CCRectZero);
  return initWithTexture(texture, wholeTextureRect(texture));
}

bool CCSprite::initWithFile(const char* fileName, const CCRect& rect) {
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(fileName);
  if (!texture) return initWithPlaceholder(rect);
  return initWithTexture(texture, rect);
}

bool CCSprite::initWithSpriteFrame(CCSpriteFrame* frame) {
  if (!frame) {
    CCLogError("CCSprite: no sprite frame given; showing the placeholder");
    return initWithPlaceholder(CCRectZero);
  }
  // This first pass treats the frame as unrotated and untrimmed; setDisplayFrame then brings in
  // its rotation, offset and original size. It has to run second, since initWithTexture zeroes the
  // offset.
  if (!initWithTexture(textureOf(frame), frame->getRect())) return false;
  setDisplayFrame(frame);
  return true;
}

bool CCSprite::initWithSpriteFrameName(const char* frameName) {
  // A null name is replaced before the lookup, so the cache is not handed a null pointer.
  const char* name = frameName ? frameName : "";
  CCSpriteFrame* frame = CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
  // The frame cache logs a missing name.
  if (!frame) return initWithPlaceholder(CCRectZero);
  return initWithSpriteFrame(frame);
}

// The sprite holds one reference to its texture, released here on replacement or in the
// destructor. Setting the same texture again returns early and so keeps a blend function chosen
// with setBlendFunc; a different texture overwrites it.
void CCSprite::setTexture(CCTexture2D* texture) {
  if (texture == m_pobTexture) return;
  CC_SAFE_RETAIN(texture);
  CC_SAFE_RELEASE(m_pobTexture);
  m_pobTexture = texture;
  updateBlendFunc();
}

bool CCSprite::isPlaceholder() const {
  // A sprite without a texture is not a placeholder, whatever the comparison would give.
  return m_pobTexture && m_pobTexture == CCTexture2D::placeholder();
}

void CCSprite::updateBlendFunc() {
  bool premultiplied = m_pobTexture && m_pobTexture->hasPremultipliedAlpha();
  m_sBlendFunc = premultiplied ? engine::kBlendAlphaPremultiplied : engine::kBlendAlphaNonPremultiplied;
  setOpacityModifyRGB(premultiplied);
}

void CCSprite::setTextureRect(const CCRect& rect) {
  setTextureRect(rect, false, rect.size);
}

// Order matters: setTextureCoords reads the rotation flag, and the offset below needs the new
// content size and rectangle.
void CCSprite::setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize) {
  m_bRectRotated = rotated;
  setContentSize(untrimmedSize);
  setVertexRect(rect);
  setTextureCoords(rect);

  // The stored offset is between centres, while the quad needs the lower left corner. With content
  // 100 by 80, a trimmed rectangle of 60 by 40 and offset (5, -10), the corner is (5 + 20, -10 +
  // 20) = (25, 10). Flipped in x it is (-5 + 20, 10) = (15, 10), so the side margins of 25 and 15
  // trade places.
  CCPoint relativeOffset = m_obUnflippedOffsetPositionFromCenter;
  if (m_bFlipX) relativeOffset.x = -relativeOffset.x;
  if (m_bFlipY) relativeOffset.y = -relativeOffset.y;
  m_obOffsetPosition.x = relativeOffset.x + (m_obContentSize.width - m_obRect.size.width) / 2;
  m_obOffsetPosition.y = relativeOffset.y + (m_obContentSize.height - m_obRect.size.height) / 2;
  updateQuadVertices();
}

void CCSprite::updateQuadVertices() {
  float x1 = m_obOffsetPosition.x;
  float y1 = m_obOffsetPosition.y;
  float x2 = x1 + m_obRect.size.width;
  float y2 = y1 + m_obRect.size.height;
  m_sQuad.bl.vertices = ccVertex3F { x1, y1, 0 };
  m_sQuad.br.vertices = ccVertex3F { x2, y1, 0 };
  m_sQuad.tl.vertices = ccVertex3F { x1, y2, 0 };
  m_sQuad.tr.vertices = ccVertex3F { x2, y2, 0 };
}

CCSize CCSprite::textureSizeInPixels() {
  if (!m_pobTexture) return CCSizeZero;
  return CCSize(static_cast<float>(m_pobTexture->getPixelsWide()), static_cast<float>(m_pobTexture->getPixelsHigh()));
}

void CCSprite::setTextureCoords(const CCRect& rectInPoints) {
  CCSize atlas = textureSizeInPixels();
  // Avoids a division by zero; without a texture the coordinates stay as they were.
  if (atlas.width <= 0 || atlas.height <= 0) return;
  CCRect rect = pointsToPixels(rectInPoints);

  if (m_bRectRotated) {
    // The frame is stored turned a quarter clockwise: its width runs down the atlas.
    float left = rect.origin.x / atlas.width;
    // The rectangle keeps its upright size, so height is measured across the atlas and width down
    // it. In a 256 by 256 atlas, a 40 by 20 pixel frame at (64, 32) spans 64 to 84 across and 32
    // to 72 down.
    float right = (rect.origin.x + rect.size.height) / atlas.width;
    float top = rect.origin.y / atlas.height;
    float bottom = (rect.origin.y + rect.size.width) / atlas.height;
    // Because the width runs vertically here, a horizontal flip swaps top and bottom and a
    // vertical one swaps left and right.
    if (m_bFlipX) std::swap(top, bottom);
    if (m_bFlipY) std::swap(left, right);
    m_sQuad.bl.texCoords = ccTex2F { left, top };
    m_sQuad.br.texCoords = ccTex2F { left, bottom };
    m_sQuad.tl.texCoords = ccTex2F { right, top };
    m_sQuad.tr.texCoords = ccTex2F { right, bottom };
    return;
  }
  float left = rect.origin.x / atlas.width;
  float right = (rect.origin.x + rect.size.width) / atlas.width;
  float top = rect.origin.y / atlas.height;
  float bottom = (rect.origin.y + rect.size.height) / atlas.height;
  if (m_bFlipX) std::swap(left, right);
  if (m_bFlipY) std::swap(top, bottom);
  // Texture rows count downwards from the top while node space counts upwards, so the bottom
  // corners take the larger vertical coordinate.
  m_sQuad.bl.texCoords = ccTex2F { left, bottom };
  m_sQuad.br.texCoords = ccTex2F { right, bottom };
  m_sQuad.tl.texCoords = ccTex2F { left, top };
  m_sQuad.tr.texCoords = ccTex2F { right, top };
}

void CCSprite::setDisplayFrame(CCSpriteFrame* frame) {
  if (!frame) {
    CCLogError("CCSprite: setDisplayFrame without a frame; the sprite keeps what it shows");
    return;
  }
  // The offset and the texture have to be in place before setTextureRect, which computes the
  // corners from one and the texture coordinates from the other.
  m_obUnflippedOffsetPositionFromCenter = frame->getOffset();
  CCTexture2D* texture = textureOf(frame);
  if (texture != m_pobTexture) setTexture(texture);
  m_bRectRotated = frame->isRotated();
  setTextureRect(frame->getRect(), m_bRectRotated, frame->getOriginalSize());
}

bool CCSprite::isFrameDisplayed(CCSpriteFrame* frame) {
  if (!frame) return false;
  // The texture is compared after the placeholder substitution, so a frame with a missing image
  // still matches the sprite showing it.
  return frame->getRect().equals(m_obRect) && textureOf(frame) == m_pobTexture &&
         frame->getOffset().equals(m_obUnflippedOffsetPositionFromCenter);
}

CCSpriteFrame* CCSprite::displayFrame() {
  float scale = engine::ContentScale::get();
  // The geometry is passed on in pixels: at scale 2 a rectangle of 30 by 20 points becomes 60 by
  // 40. The unflipped offset is used, so the frame does not carry the sprite's flips.
  return CCSpriteFrame::createWithTexture(m_pobTexture, pointsToPixels(m_obRect), m_bRectRotated,
                                          m_obUnflippedOffsetPositionFromCenter * scale, m_obContentSize * scale);
}

void CCSprite::setFlipX(bool flipX) {
  if (m_bFlipX == flipX) return;
  m_bFlipX = flipX;
  // Rebuilds the quad from the current rectangle, rotation and size. The offset is mirrored from
  // its unflipped value each time, so flipping twice restores the first geometry.
  setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setFlipY(bool flipY) {
  if (m_bFlipY == flipY) return;
  m_bFlipY = flipY;
  setTextureRect(m_obRect, m_bRectRotated, m_obContentSize);
}

void CCSprite::setColor(const ccColor3B& color) {
  // The base class goes first in this and the three overrides below, since updateColor reads the
  // displayed colour and opacity kept by the node.
  CCNode::setColor(color);
  updateColor();
}

void CCSprite::updateDisplayedColor(const ccColor3B& parentColor) {
  CCNode::updateDisplayedColor(parentColor);
  updateColor();
}

void CCSprite::setOpacity(GLubyte opacity) {
  CCNode::setOpacity(opacity);
  updateColor();
}

void CCSprite::updateDisplayedOpacity(GLubyte parentOpacity) {
  CCNode::updateDisplayedOpacity(parentOpacity);
  updateColor();
}

void CCSprite::setOpacityModifyRGB(bool modify) {
  if (m_bOpacityModifyRGB == modify) return;
  m_bOpacityModifyRGB = modify;
  updateColor();
}

void CCSprite::updateColor() {
  ccColor4B color { m_tDisplayedColor.r, m_tDisplayedColor.g, m_tDisplayedColor.b, m_cDisplayedOpacity };
  if (m_bOpacityModifyRGB) {
    // The product is computed as int, so 255 * 255 does not overflow, and the division rounds
    // down: red 200 at opacity 128 gives 25600 / 255 = 100. Alpha itself stays 128.
    color.r = static_cast<GLubyte>(color.r * m_cDisplayedOpacity / 255);
    color.g = static_cast<GLubyte>(color.g * m_cDisplayedOpacity / 255);
    color.b = static_cast<GLubyte>(color.b * m_cDisplayedOpacity / 255);
  }
  m_sQuad.bl.colors = color;
  m_sQuad.br.colors = color;
  m_sQuad.tl.colors = color;
  m_sQuad.tr.colors = color;
}
