// @file A nine-slice sprite: corners keep their size, edges and centre stretch to the content size.
#pragma once

#include "engine/scene/CCNode.h"

class CCSprite;
class CCSpriteFrame;
class CCTexture2D;

// The picture (a file, a rectangle of one, or a sprite frame) is cut by the cap insets, a
// rectangle of the picture in its own space (origin top-left): the parts left of, right of,
// above and below it are the fixed borders. Zero insets mean the middle third. The content
// size defaults to the picture's size; the nine slices are children laid out from the
// bottom-left corner. Colour and opacity cascade to every slice. A missing picture shows the
// placeholder texture.
class CCScale9Sprite : public CCNode {
 public:
  CCScale9Sprite();
  ~CCScale9Sprite() override;

  static CCScale9Sprite* create();
  static CCScale9Sprite* create(const char* file);
  static CCScale9Sprite* create(const char* file, const CCRect& rect);
  static CCScale9Sprite* create(const char* file, const CCRect& rect, const CCRect& capInsets);
  static CCScale9Sprite* create(const CCRect& capInsets, const char* file);
  static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame);
  static CCScale9Sprite* createWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
  static CCScale9Sprite* createWithSpriteFrameName(const char* frameName);
  static CCScale9Sprite* createWithSpriteFrameName(const char* frameName, const CCRect& capInsets);

  bool init() override;
  // `rect` empty means the whole texture.
  virtual bool initWithFile(const char* file, const CCRect& rect, const CCRect& capInsets);
  virtual bool initWithFile(const char* file);
  virtual bool initWithSpriteFrame(CCSpriteFrame* frame, const CCRect& capInsets);
  virtual bool initWithSpriteFrameName(const char* frameName, const CCRect& capInsets);
  // A new autoreleased sprite of the same picture with other insets, at this one's size.
  CCScale9Sprite* resizableSpriteWithCapInsets(const CCRect& capInsets);

  void setContentSize(const CCSize& size) override;
  // The picture's own size.
  const CCSize& getOriginalSize() const { return m_originalSize; }
  const CCSize& getPreferredSize() const { return m_preferredSize; }
  // Sets the content size as well.
  virtual void setPreferredSize(const CCSize& size);
  const CCRect& getCapInsets() const { return m_capInsets; }
  virtual void setCapInsets(const CCRect& capInsets);
  float getInsetLeft() const { return m_insetLeft; }
  float getInsetTop() const { return m_insetTop; }
  float getInsetRight() const { return m_insetRight; }
  float getInsetBottom() const { return m_insetBottom; }
  // Each sets one border width and recomputes the cap insets from the four.
  virtual void setInsetLeft(float inset);
  virtual void setInsetTop(float inset);
  virtual void setInsetRight(float inset);
  virtual void setInsetBottom(float inset);
  // Shows another picture and keeps the current content size.
  virtual void setSpriteFrame(CCSpriteFrame* frame);
  CCTexture2D* getTexture() const { return m_pTexture; }

  void setOpacityModifyRGB(bool modify) override;

  // The slices in reading order (top-left to bottom-right); null before a picture is set.
  CCSprite* getSlice(int index) const { return index >= 0 && index < 9 ? m_slices[index] : nullptr; }

 private:
  bool setPicture(CCTexture2D* texture, const CCRect& rect, bool rotated, const CCRect& capInsets);
  void rebuildSlices();
  void layoutSlices();
  void insetsChanged();
  // The texture rectangle of a part of the picture given in picture space.
  CCRect textureRectFor(const CCRect& part) const;

  CCTexture2D* m_pTexture { nullptr };
  CCRect m_spriteRect;
  bool m_bSpriteFrameRotated { false };
  CCSize m_originalSize;
  CCSize m_preferredSize;
  CCRect m_capInsets;
  // The insets actually used (zero insets resolved to the middle third).
  CCRect m_capInsetsInternal;
  float m_insetLeft { 0 };
  float m_insetTop { 0 };
  float m_insetRight { 0 };
  float m_insetBottom { 0 };
  CCSprite* m_slices[9] {};
};
