// @file A label drawn with a bitmap font: one sprite per character, placed by the ".fnt" file.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/CCLabelProtocol.h"
#include "engine/scene/CCSpriteBatchNode.h"

class CCBMFontConfiguration;
class CCSprite;
struct ccBMFontDef;

constexpr float kCCLabelAutomaticWidth = -1;

// Each character is a child sprite (tag = its index in the laid-out text) showing its rectangle
// of the font's page image. Lines are the font's line height apart; kerning pairs apply; with a
// width, lines wrap as a TTF label's do (see engine::TextLayout). The content size is the
// longest line by the common height × the number of lines, in points (the file's pixels over
// the content scale). Characters the font lacks are skipped. A file that can't be read gives
// an empty label (the reader logs it).
class CCLabelBMFont : public CCSpriteBatchNode, public CCLabelProtocol {
 public:
  CCLabelBMFont() = default;
  ~CCLabelBMFont() override;

  static CCLabelBMFont* create();
  static CCLabelBMFont* create(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                               CCTextAlignment alignment = kCCTextAlignmentLeft, CCPoint imageOffset = CCPointZero);
  // Drops every cached font configuration.
  static void purgeCachedData();

  bool init() override;
  bool initWithString(const char* text, const char* fntFile, float width = kCCLabelAutomaticWidth,
                      CCTextAlignment alignment = kCCTextAlignmentLeft, CCPoint imageOffset = CCPointZero);

  void setString(const char* text) override;
  const char* getString() override { return m_sInitialString.c_str(); }
  void setCString(const char* text) { setString(text); }
  void setAlignment(CCTextAlignment alignment);
  CCTextAlignment getAlignment() const { return m_pAlignment; }
  void setWidth(float width);
  float getWidth() const { return m_fWidth; }
  void setFntFile(const char* fntFile);
  const char* getFntFile() const { return m_sFntFile.c_str(); }
  CCBMFontConfiguration* getConfiguration() const { return m_pConfiguration; }

  void setOpacityModifyRGB(bool modify) override;
  // The glyph sprites blend the same way.
  void setBlendFunc(ccBlendFunc blendFunc) override;

 protected:
  // The glyphs of one line and the line's right edge, in points.
  struct PlacedLine {
    std::vector<CCSprite*> sprites;
    float right { 0 };
  };
  // Measures of the text so far, in the file's pixels.
  struct LineMetrics {
    int longest { 0 };
    const ccBMFontDef* lastDef { nullptr };
  };

  // Places one sprite per character, reusing the sprites of the last text.
  void createFontChars();
  // Places a line whose bottom is `bottom` pixels above the label's; tags count on from `tag`.
  PlacedLine placeLine(const std::u32string& text, int bottom, int& tag, LineMetrics& metrics);
  void alignLines(const std::vector<PlacedLine>& lines);
  CCSprite* glyphSprite(int tag, const CCRect& rect);
  void useConfiguration(CCBMFontConfiguration* configuration);

  std::string m_sInitialString;
  std::u32string m_sString;
  std::string m_sFntFile;
  CCBMFontConfiguration* m_pConfiguration { nullptr };
  float m_fWidth { kCCLabelAutomaticWidth };
  CCTextAlignment m_pAlignment { kCCTextAlignmentLeft };
  CCPoint m_tImageOffset;
};
