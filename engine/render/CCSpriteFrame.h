// @file A sprite frame: a rectangle of a texture, maybe rotated and trimmed, with its untrimmed size.
#pragma once

#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCObject.h"

class CCTexture2D;

// Sizes are kept in points and in pixels (points × the content scale factor).
//
// The two-argument forms take the rectangle in points. The five-argument forms take the
// rectangle, offset and original size in pixels, as sheet files give them.
class CCSpriteFrame : public CCObject {
 public:
  CCSpriteFrame() = default;
  ~CCSpriteFrame() override;

  // A frame of the texture of a file, loaded through the texture cache when first needed.
  static CCSpriteFrame* create(const char* filename, const CCRect& rect);
  static CCSpriteFrame* create(const char* filename, const CCRect& rectInPixels, bool rotated,
                               const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
  static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rect);
  static CCSpriteFrame* createWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                                          const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);

  bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
  bool initWithTexture(CCTexture2D* texture, const CCRect& rectInPixels, bool rotated,
                       const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);
  bool initWithTextureFilename(const char* filename, const CCRect& rect);
  bool initWithTextureFilename(const char* filename, const CCRect& rectInPixels, bool rotated,
                               const CCPoint& offsetInPixels, const CCSize& originalSizeInPixels);

  const CCRect& getRect() const { return m_rect; }
  void setRect(const CCRect& rect);
  const CCRect& getRectInPixels() const { return m_rectInPixels; }
  void setRectInPixels(const CCRect& rectInPixels);
  // Whether the picture is stored turned 90° clockwise in the texture.
  bool isRotated() const { return m_rotated; }
  void setRotated(bool rotated) { m_rotated = rotated; }
  // Where the trimmed picture's centre sits from the centre of the original.
  const CCPoint& getOffset() const { return m_offset; }
  void setOffset(const CCPoint& offset);
  const CCPoint& getOffsetInPixels() const { return m_offsetInPixels; }
  void setOffsetInPixels(const CCPoint& offsetInPixels);
  // The size of the picture before trimming.
  const CCSize& getOriginalSize() const { return m_originalSize; }
  void setOriginalSize(const CCSize& originalSize);
  const CCSize& getOriginalSizeInPixels() const { return m_originalSizeInPixels; }
  void setOriginalSizeInPixels(const CCSize& originalSizeInPixels);

  // The texture; for a frame made from a file name, the cache's texture of that file
  // (null when the file is missing).
  CCTexture2D* getTexture();
  void setTexture(CCTexture2D* texture);
  const std::string& getTextureFilename() const { return m_textureFilename; }

  CCObject* copyWithZone(CCZone* zone) override;

 private:
  void setGeometryInPixels(const CCRect& rectInPixels, bool rotated, const CCPoint& offsetInPixels,
                           const CCSize& originalSizeInPixels);

  CCRect m_rect;
  CCRect m_rectInPixels;
  bool m_rotated { false };
  CCPoint m_offset;
  CCPoint m_offsetInPixels;
  CCSize m_originalSize;
  CCSize m_originalSizeInPixels;
  CCTexture2D* m_texture { nullptr };
  std::string m_textureFilename;
};
