// @file Sprite frames.
#include "engine/render/CCSpriteFrame.h"

#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/ContentScale.h"

namespace {

// Keeps a frame's rectangle, offset and original size in two units at once, so that callers can
// read either without converting. The point-based creators convert to pixels and join the
// pixel-based path, which ends in setGeometryInPixels() and fills both units through the setters.
// The scale factor is read when a value is set, so a later change of the factor does not alter
// stored values. A frame either holds a retained texture or just a file name, which getTexture()
// resolves through the texture cache.
CCRect rectToPixels(const CCRect& r) {
  const float s = engine::ContentScale::get();
  return CCRect(r.origin.x * s, r.origin.y * s, r.size.width * s, r.size.height * s);
}

CCRect rectToPoints(const CCRect& r) {
  const float s = engine::ContentScale::get();
  return CCRect(r.origin.x / s, r.origin.y / s, r.size.width / s, r.size.height / s);
}

// Ends a creator: on success the caller gets a borrowed, autoreleased object, on failure the
// object is released at once and the result is null.
template <class T>
T* autoreleased(T* object, bool made) {
  if (!made) {
    object->release();
    return nullptr;
  }
  object->autorelease();
  return object;
}

}  // namespace

CCSpriteFrame::~CCSpriteFrame() {
  CC_SAFE_RELEASE(m_texture);
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rect) {
  auto* frame = new CCSpriteFrame();
  return autoreleased(frame, frame->initWithTextureFilename(filename, rect));
}

CCSpriteFrame* CCSpriteFrame::create(const char* filename, const CCRect& rectInPixels, bool rotated,
                                     const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
  auto* frame = new CCSpriteFrame();
  return autoreleased(
      frame, frame->initWithTextureFilename(filename, rectInPixels, rotated, offsetInPixels, originalSizeInPixels));
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rect) {
  auto* frame = new CCSpriteFrame();
  return autoreleased(frame, frame->initWithTexture(texture, rect));
}

CCSpriteFrame* CCSpriteFrame::createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                                const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
  auto* frame = new CCSpriteFrame();
  return autoreleased(frame,
                      frame->initWithTexture(texture, rectInPixels, rotated, offsetInPixels, originalSizeInPixels));
}

// Describes an untrimmed frame: no rotation, no offset, and an original size equal to the
// rectangle's. At a scale factor of 2, a 10 by 20 point rectangle goes on as 20 by 40 pixels and
// is stored as both.
bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rect) {
  const CCRect inPixels = rectToPixels(rect);
  return initWithTexture(texture, inPixels, false, CCPointZero, inPixels.size);
}

bool CCSpriteFrame::initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                    const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
  setTexture(texture);
  // A name left from an earlier init would make getTexture() load that file whenever the texture
  // is null.
  m_textureFilename.clear();
  setGeometryInPixels(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  return true;
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rect) {
  const CCRect inPixels = rectToPixels(rect);
  return initWithTextureFilename(filename, inPixels, false, CCPointZero, inPixels.size);
}

bool CCSpriteFrame::initWithTextureFilename(const char* filename, const CCRect& rectInPixels, bool rotated,
                                            const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels) {
  // getTexture() prefers a held texture over the name, so an old one must go first. The file is
  // not touched here, so a bad name shows up only in getTexture().
  setTexture(nullptr);
  m_textureFilename = filename ? filename : "";
  setGeometryInPixels(rectInPixels, rotated, offsetInPixels, originalSizeInPixels);
  return true;
}

void CCSpriteFrame::setRect(const CCRect& rect) {
  m_rect = rect;
  m_rectInPixels = rectToPixels(rect);
}

void CCSpriteFrame::setRectInPixels(const CCRect& rectInPixels) {
  m_rectInPixels = rectInPixels;
  m_rect = rectToPoints(rectInPixels);
}

void CCSpriteFrame::setOffset(const CCPoint& offset) {
  m_offset = offset;
  m_offsetInPixels = offset * engine::ContentScale::get();
}

// At a scale factor of 2, an offset of (6, -4) pixels is also stored as (3, -2) points.
void CCSpriteFrame::setOffsetInPixels(const CCPoint& offsetInPixels) {
  m_offsetInPixels = offsetInPixels;
  m_offset = offsetInPixels / engine::ContentScale::get();
}

void CCSpriteFrame::setOriginalSize(const CCSize& originalSize) {
  m_originalSize = originalSize;
  m_originalSizeInPixels = originalSize * engine::ContentScale::get();
}

void CCSpriteFrame::setOriginalSizeInPixels(const CCSize& originalSizeInPixels) {
  m_originalSizeInPixels = originalSizeInPixels;
  m_originalSize = originalSizeInPixels / engine::ContentScale::get();
}

CCTexture2D* CCSpriteFrame::getTexture() {
  if (m_texture) return m_texture;
  if (m_textureFilename.empty()) return nullptr;
  // The result is not kept in m_texture, so the frame holds no reference to it and asks the cache
  // again on each call.
  return CCTextureCache::sharedTextureCache()->addImage(m_textureFilename.c_str());
}

// Leaves the file name alone, so passing null to a frame made from a file sends getTexture() back
// to that file.
void CCSpriteFrame::setTexture(CCTexture2D* texture) {
  if (texture == m_texture) return;
  // The new texture is retained before the old one is released, in case the old one held the last
  // reference to it.
  CC_SAFE_RETAIN(texture);
  CC_SAFE_RELEASE(m_texture);
  m_texture = texture;
}

// The caller owns the copy and shares the texture with the original. Both units are copied as
// stored, not converted again, and m_texture is read directly, so copying a frame made from a file
// loads nothing.
CCObject* CCSpriteFrame::copyWithZone(CCZone* /*zone*/) {
  auto* copy = new CCSpriteFrame();
  copy->setTexture(m_texture);
  copy->m_textureFilename = m_textureFilename;
  copy->m_rect = m_rect;
  copy->m_rectInPixels = m_rectInPixels;
  copy->m_rotated = m_rotated;
  copy->m_offset = m_offset;
  copy->m_offsetInPixels = m_offsetInPixels;
  copy->m_originalSize = m_originalSize;
  copy->m_originalSizeInPixels = m_originalSizeInPixels;
  return copy;
}

void CCSpriteFrame::setGeometryInPixels(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                                        const CCSize& originalSizeInPixels) {
  setRectInPixels(rectInPixels);
  m_rotated = rotated;
  setOffsetInPixels(offsetInPixels);
  setOriginalSizeInPixels(originalSizeInPixels);
}
