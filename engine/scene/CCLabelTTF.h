// @file A label of text drawn with a TrueType font, measured and wrapped with the font's real metrics.
#pragma once

#include <string>

#include "engine/scene/CCLabelProtocol.h"
#include "engine/scene/CCSprite.h"
#include "engine/scene/TextLayout.h"

// The content size is the laid-out text's (see engine::TextLayout): dimensions (W, 0) wrap at
// W with a free height, (W, H) fix the box, (0, 0) fit the text. The font name is resolved to
// a file by engine::FontConfig. The text's texture (white, premultiplied; the label's colour
// tints it) is drawn when first asked for, so measuring alone never rasterises.
class CCLabelTTF : public CCSprite, public CCLabelProtocol {
 public:
  CCLabelTTF() = default;
  ~CCLabelTTF() override = default;

  // An empty label in "Helvetica" at 12 points.
  static CCLabelTTF* create();
  static CCLabelTTF* create(const char* text, const char* fontName, float fontSize);
  static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                            CCTextAlignment hAlignment);
  static CCLabelTTF* create(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                            CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

  bool init() override;
  bool initWithString(const char* text, const char* fontName, float fontSize);
  bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                      CCTextAlignment hAlignment);
  bool initWithString(const char* text, const char* fontName, float fontSize, const CCSize& dimensions,
                      CCTextAlignment hAlignment, CCVerticalTextAlignment vAlignment);

  void setString(const char* text) override;
  const char* getString() override { return m_string.c_str(); }
  CCTextAlignment getHorizontalAlignment() const { return m_hAlignment; }
  void setHorizontalAlignment(CCTextAlignment alignment);
  CCVerticalTextAlignment getVerticalAlignment() const { return m_vAlignment; }
  void setVerticalAlignment(CCVerticalTextAlignment alignment);
  const CCSize& getDimensions() const { return m_tDimensions; }
  void setDimensions(const CCSize& dimensions);
  float getFontSize() const { return m_fFontSize; }
  void setFontSize(float fontSize);
  const char* getFontName() const { return m_fontName.c_str(); }
  void setFontName(const char* fontName);

  // The lines, their widths and positions, and the label's size.
  const engine::TextLayout& getTextLayout() const { return m_layout; }
  // The text's texture, drawn now if the text changed since; null for an empty label.
  CCTexture2D* getTexture() override;

 protected:
  CCSize textureSizeInPixels() override;
  // Lays the text out again and drops the old texture.
  void updateTexture();

  std::string m_string;
  std::string m_fontName;
  float m_fFontSize { 12 };
  CCSize m_tDimensions;
  CCTextAlignment m_hAlignment { kCCTextAlignmentCenter };
  CCVerticalTextAlignment m_vAlignment { kCCVerticalTextAlignmentTop };
  engine::TextLayout m_layout;
  bool m_bTextureDirty { false };
};
