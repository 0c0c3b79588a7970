// @file A node that shows a rectangle of a texture: a whole image, part of one, or a sprite frame.
#pragma once

#include "engine/scene/CCNode.h"
#include "engine/scene/CCTextureProtocol.h"
#include "engine/scene/ccVertexTypes.h"

class CCSpriteFrame;
class CCTexture2D;

// Geometry is kept ready for drawing in the quad: its four corners in node space (the frame's
// trimmed rectangle placed inside the untrimmed content size by the frame's offset), their
// texture coordinates (flips and rotated frames applied) and their colours (displayed colour
// and opacity, the colour premultiplied by the opacity when the texture is).
//
// A missing image or sprite frame gives a sprite with the placeholder texture and one logged
// error, never a null sprite.
class CCSprite : public CCNode, public CCTextureProtocol {
 public:
  CCSprite();
  ~CCSprite() override;

  static CCSprite* create();
  static CCSprite* create(const char* fileName);
  static CCSprite* create(const char* fileName, const CCRect& rect);
  static CCSprite* createWithTexture(CCTexture2D* texture);
  static CCSprite* createWithTexture(CCTexture2D* texture, const CCRect& rect);
  static CCSprite* createWithSpriteFrame(CCSpriteFrame* frame);
  static CCSprite* createWithSpriteFrameName(const char* frameName);

  bool init() override;
  virtual bool initWithTexture(CCTexture2D* texture);
  virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect);
  virtual bool initWithTexture(CCTexture2D* texture, const CCRect& rect, bool rotated);
  virtual bool initWithSpriteFrame(CCSpriteFrame* frame);
  virtual bool initWithSpriteFrameName(const char* frameName);
  virtual bool initWithFile(const char* fileName);
  virtual bool initWithFile(const char* fileName, const CCRect& rect);

  // The texture; setting one also picks the blend function and opacity-modify-RGB from whether
  // its colours are premultiplied.
  void setTexture(CCTexture2D* texture) override;
  CCTexture2D* getTexture() override { return m_pobTexture; }
  void setBlendFunc(ccBlendFunc blendFunc) override { m_sBlendFunc = blendFunc; }
  ccBlendFunc getBlendFunc() override { return m_sBlendFunc; }
  // Whether the sprite shows the placeholder of a missing image.
  bool isPlaceholder() const;

  // The part of the texture shown, in points; the content size becomes the rectangle's size
  // (or the untrimmed size given).
  virtual void setTextureRect(const CCRect& rect);
  virtual void setTextureRect(const CCRect& rect, bool rotated, const CCSize& untrimmedSize);
  virtual void setVertexRect(const CCRect& rect) { m_obRect = rect; }
  const CCRect& getTextureRect() const { return m_obRect; }
  bool isTextureRectRotated() const { return m_bRectRotated; }
  // Where the trimmed rectangle sits in the content size.
  const CCPoint& getOffsetPosition() const { return m_obOffsetPosition; }

  // Shows a sprite frame: its texture, rectangle, rotation, offset and original size.
  virtual void setDisplayFrame(CCSpriteFrame* frame);
  virtual bool isFrameDisplayed(CCSpriteFrame* frame);
  // A new (autoreleased) frame describing what the sprite shows.
  virtual CCSpriteFrame* displayFrame();

  void setFlipX(bool flipX);
  bool isFlipX() const { return m_bFlipX; }
  void setFlipY(bool flipY);
  bool isFlipY() const { return m_bFlipY; }

  void setColor(const ccColor3B& color) override;
  void updateDisplayedColor(const ccColor3B& parentColor) override;
  void setOpacity(GLubyte opacity) override;
  void updateDisplayedOpacity(GLubyte parentOpacity) override;
  void setOpacityModifyRGB(bool modify) override;

  // Corners in node space, colours and texture coordinates, for drawing.
  const ccV3F_C4B_T2F_Quad& quad() const { return m_sQuad; }
  ccV3F_C4B_T2F_Quad getQuad() const { return m_sQuad; }

 protected:
  // The texture's size in pixels, which texture coordinates are relative to.
  virtual CCSize textureSizeInPixels();
  virtual void setTextureCoords(const CCRect& rect);
  virtual void updateBlendFunc();
  void updateColor();
  void updateQuadVertices();
  // Puts the placeholder in place of a missing texture.
  bool initWithPlaceholder(const CCRect& rect);

  CCTexture2D* m_pobTexture { nullptr };
  ccBlendFunc m_sBlendFunc;
  CCRect m_obRect;
  bool m_bRectRotated { false };
  // The frame's offset of the trimmed rectangle from the centre of its original size.
  CCPoint m_obUnflippedOffsetPositionFromCenter;
  CCPoint m_obOffsetPosition;
  bool m_bFlipX { false };
  bool m_bFlipY { false };
  ccV3F_C4B_T2F_Quad m_sQuad;
};
