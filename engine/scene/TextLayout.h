// @file Text measured and broken into lines with a font's real metrics, and drawn into a bitmap.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "engine/base/ccTypes.h"

namespace engine {

class FontFace;

// Coverage of laid-out text, one byte per pixel, rows from the top of the label down.
struct TextBitmap {
  int width { 0 };
  int height { 0 };
  std::vector<uint8_t> alpha;

  // The same pixels as premultiplied RGBA (four bytes each) in a fill colour.
  std::vector<uint8_t> toPremultipliedRGBA(const ccColor3B& fill = ccWHITE) const;
};

// Lays text out the way the phone's label does:
// - "\n" starts a new line; empty lines at the very end are dropped;
// - with a width, lines wrap at it: Latin text between words (a word longer than the width is
//   cut between characters), CJK text between any two characters; spaces at a wrap vanish;
// - with a height, lines that do not fit are dropped and the text is aligned vertically in it;
// - without a width the label is as wide as its longest line, without a height as tall as its
//   lines; a line is the font's ascender plus descender, rounded up to whole pixels.
// Sizes are in points; `scale` is the number of texture pixels per point.
class TextLayout {
 public:
  struct Line {
    std::u32string text;
    float width { 0 };
    // Left edge of the line within the label, after horizontal alignment.
    float x { 0 };
  };

  // One line of a breaking pass, before alignment.
  struct BrokenLine {
    std::u32string text;
    float width { 0 };
  };

  // Advance of a character after the previous one on its line (0 at the line's start);
  // kerning goes into it.
  using AdvanceFunction = std::function<float(char32_t previous, char32_t character)>;

  // Splits text into lines by the rules above; maxWidth 0 means no wrapping.
  static std::vector<BrokenLine> breakLines(const std::u32string& text, float maxWidth,
                                            const AdvanceFunction& advance);
  // UTF-8 to code points and back; each byte that starts no well-formed character becomes U+FFFD.
  static std::u32string decodeUTF8(const std::string& text);
  // The well-formed UTF-8 character at byte `at` (Unicode's table of well-formed byte sequences:
  // no overlong form, no surrogate, nothing above U+10FFFF, nothing cut short): its length in
  // bytes, its code point in `code`; 0 when the bytes there start no such character.
  static size_t decodeUTF8Character(const std::string& text, size_t at, char32_t& code);
  static std::string encodeUTF8(const std::u32string& text);
  // Han, kana, Hangul and full-width forms: a line may break before or after any of them.
  static bool isCJK(char32_t character);

  TextLayout() = default;
  TextLayout(const std::string& text, const std::string& fontFile, float fontSize,
             const CCSize& dimensions, CCTextAlignment hAlignment,
             CCVerticalTextAlignment vAlignment, float scale = 1.f);

  const std::vector<Line>& lines() const { return m_lines; }
  float lineHeight() const { return m_lineHeight; }
  float ascender() const { return m_ascender; }
  // The label's size in points.
  const CCSize& size() const { return m_size; }
  // From the top of the label to the top of the first line.
  float textTop() const { return m_textTop; }
  float scale() const { return m_scale; }
  int pixelsWide() const { return m_pixelsWide; }
  int pixelsHigh() const { return m_pixelsHigh; }
  // False when the font file could not be opened; the text is then measured with stand-in
  // metrics (half an em for narrow characters, an em for wide ones) and draws nothing.
  bool hasFont() const { return m_face != nullptr; }

  // Draws the lines in white coverage into a bitmap of pixelsWide() x pixelsHigh().
  TextBitmap rasterize() const;

 private:
  float advanceOf(char32_t character) const;

  std::shared_ptr<FontFace> m_face;
  float m_fontSize { 0 };
  float m_scale { 1 };
  std::vector<Line> m_lines;
  float m_lineHeight { 0 };
  float m_ascender { 0 };
  float m_textTop { 0 };
  CCSize m_size;
  int m_pixelsWide { 0 };
  int m_pixelsHigh { 0 };
};

}  // namespace engine
