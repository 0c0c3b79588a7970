// @file Text measured and broken into lines with a font's real metrics, and drawn into a bitmap.
#include "engine/scene/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/FontFace.h"

namespace engine {

namespace {

// Sums of float advances land a hair above whole pixels; this keeps them from rounding up.
constexpr float kPixelEpsilon = 1e-3f;
// Sizes that layouts and server texts give are taken within these bounds: a label is never
// more than a texture's side, whatever number came in, and no size reaches an integer it
// cannot fit.
constexpr float kMaxFontSize = 1024.f;
constexpr float kMaxBoxSide = 8192.f;
// A second cap, applied after scaling: a box of 8192 points at scale 16 would ask for 131072
// pixels a side, and wholePixels() holds it at 8192.
constexpr int kMaxPixels = 8192;

// The value within [0, high]; anything not a number counts as 0.
float within(float value, float high) {
  // Written as a negated comparison because every comparison with NaN is false, so NaN takes this
  // branch together with zero and negative values. Infinity passes on and is cut to high.
  if (!(value > 0)) return 0.f;
  return std::min(value, high);
}

// Rounds up to whole pixels after taking off the epsilon: 20.0004 gives 20, 20.3 gives 21. Both
// range checks come before the cast, since converting a NaN or a float too large for int is
// undefined.
int wholePixels(float pixels) {
  if (!(pixels > 0)) return 0;
  if (pixels >= static_cast<float>(kMaxPixels)) return kMaxPixels;
  return static_cast<int>(std::ceil(pixels - kPixelEpsilon));
}

// The share of the free space that goes before the text: a 60-point line centred in a 100-point
// label starts at (100 - 60) * 0.5 = 20.
float alignmentFactor(CCTextAlignment alignment) {
  switch (alignment) {
    case kCCTextAlignmentCenter: return 0.5f;
    case kCCTextAlignmentRight: return 1.f;
    default: return 0.f;
  }
}

float alignmentFactor(CCVerticalTextAlignment alignment) {
  switch (alignment) {
    case kCCVerticalTextAlignmentCenter: return 0.5f;
    case kCCVerticalTextAlignmentBottom: return 1.f;
    default: return 0.f;
  }
}

// Characters a stand-in metric treats as one em wide.
bool isWide(char32_t character) {
  // The first comparison spares Latin text the range table, and loses nothing because the lowest
  // range in isCJK() starts at the same value.
  return character >= 0x1100 && (TextLayout::isCJK(character) || character >= 0x1F000);
}

// Measures [from, to) as a line of its own: the previous character starts at 0, so no kerning is
// carried over from the character before `from`.
float measure(const std::u32string& text, size_t from, size_t to,
              const TextLayout::AdvanceFunction& advance) {
  float width = 0;
  char32_t previous = 0;
  for (size_t i = from; i < to; ++i) {
    width += advance(previous, text[i]);
    previous = text[i];
  }
  return width;
}

// A wrap may go before position i when a space precedes it or a CJK character touches it.
bool canBreakBefore(const std::u32string& text, size_t i) {
  // Reads text[i - 1], so i must be at least 1; the search in wrapParagraph() stays above the
  // line's start and so keeps to that.
  return text[i - 1] == U' ' || TextLayout::isCJK(text[i]) || TextLayout::isCJK(text[i - 1]);
}

void addLine(const std::u32string& text, size_t from, size_t to,
             const TextLayout::AdvanceFunction& advance, std::vector<TextLayout::BrokenLine>& lines) {
  // Measures the range afresh, because the caller's running width may also hold trimmed spaces and
  // characters that move to the next line.
  lines.push_back(TextLayout::BrokenLine { text.substr(from, to - from), measure(text, from, to, advance) });
}

// Greedy wrapping: characters are taken until one overflows, then the line is cut behind them.
// With 10-point characters and a width of 40, "ab cd" overflows at "d", is cut before "c", and
// gives "ab" (20) and "cd" (20). An empty paragraph still yields one empty line, which keeps blank
// lines between paragraphs.
void wrapParagraph(const std::u32string& text, float maxWidth, const TextLayout::AdvanceFunction& advance,
                   std::vector<TextLayout::BrokenLine>& lines) {
  size_t start = 0;
  float width = 0;
  char32_t previous = 0;
  size_t i = 0;
  while (i < text.size()) {
    float step = advance(previous, text[i]);
    // The test i > start lets a line take its first character even when that alone is too wide;
    // without it the loop would never advance. Spaces never overflow, so they hang past the edge
    // until a visible character forces the cut.
    bool overflows = maxWidth > 0 && i > start && text[i] != U' ' && width + step > maxWidth;
    if (!overflows) {
      width += step;
      previous = text[i];
      ++i;
      continue;
    }
    // Cut at the last break opportunity of the line, or between characters when there is none.
    size_t cut = i;
    // Searches backwards for the latest break. The candidate stays above start, so each cut takes
    // at least one character off the line and the loop must end.
    for (size_t candidate = i; candidate > start; --candidate) {
      if (canBreakBefore(text, candidate)) {
        cut = candidate;
        break;
      }
    }
    size_t end = cut;
    while (end > start && text[end - 1] == U' ') --end;
    addLine(text, start, end, advance, lines);
    start = cut;
    while (start < i && text[start] == U' ') ++start;
    // The characters between the cut and i already belong to the new line, so its width and
    // previous character are rebuilt from them. i itself does not move: the overflowing character
    // is tested again on the new line.
    width = measure(text, start, i, advance);
    previous = start < i ? text[i - 1] : 0;
  }
  // The rest of the paragraph becomes the last line; unlike at a wrap, its trailing spaces stay
  // and count towards its width.
  addLine(text, start, text.size(), advance, lines);
}

// Lays a glyph's coverage over the bitmap with its top-left pixel at (left, top), clipped.
void blit(const FontFace::GlyphBitmap& glyph, long left, long top, TextBitmap& bitmap) {
  for (int row = 0; row < glyph.rows; ++row) {
    long y = top + row;
    if (y < 0 || y >= bitmap.height) continue;
    for (int column = 0; column < glyph.width; ++column) {
      long x = left + column;
      if (x < 0 || x >= bitmap.width) continue;
      size_t target = static_cast<size_t>(y) * static_cast<size_t>(bitmap.width) + static_cast<size_t>(x);
      size_t source = static_cast<size_t>(row) * static_cast<size_t>(glyph.width) + static_cast<size_t>(column);
      // Takes the larger coverage instead of adding, so overlapping glyphs cannot wrap the byte:
      // 200 over 100 stays 200.
      bitmap.alpha[target] = std::max(bitmap.alpha[target], glyph.coverage[source]);
    }
  }
}

}  // namespace

std::vector<uint8_t> TextBitmap::toPremultipliedRGBA(const ccColor3B& fill) const {
  std::vector<uint8_t> rgba(alpha.size() * 4);
  for (size_t i = 0; i < alpha.size(); ++i) {
    unsigned a = alpha[i];
    // Integer scaling that rounds down: a fill of 200 at coverage 128 gives 25600 / 255 = 100,
    // while full coverage returns the fill unchanged.
    rgba[i * 4 + 0] = static_cast<uint8_t>(fill.r * a / 255);
    rgba[i * 4 + 1] = static_cast<uint8_t>(fill.g * a / 255);
    rgba[i * 4 + 2] = static_cast<uint8_t>(fill.b * a / 255);
    rgba[i * 4 + 3] = static_cast<uint8_t>(a);
  }
  return rgba;
}

std::vector<TextLayout::BrokenLine> TextLayout::breakLines(const std::u32string& text, float maxWidth,
                                                           const AdvanceFunction& advance) {
  // Starts with one open paragraph, so text without a newline still has somewhere to go. "a\n\nb"
  // gives three lines, "a\n\n" only one, and empty text none. Carriage returns are skipped, which
  // makes "\r\n" a single break.
  std::vector<std::u32string> paragraphs(1);
  for (char32_t character : text) {
    if (character == U'\n') {
      paragraphs.emplace_back();
    } else if (character != U'\r') {
      paragraphs.back().push_back(character);
    }
  }
  while (!paragraphs.empty() && paragraphs.back().empty()) paragraphs.pop_back();

  std::vector<BrokenLine> lines;
  for (const std::u32string& paragraph : paragraphs) wrapParagraph(paragraph, maxWidth, advance, lines);
  return lines;
}

size_t TextLayout::decodeUTF8Character(const std::string& text, size_t at, char32_t& code) {
  if (at >= text.size()) return 0;
  const auto lead = static_cast<unsigned char>(text[at]);
  // Number of continuation bytes announced by the lead byte; 4 marks a byte that cannot start a
  // character, such as a stray continuation byte.
  const size_t extra = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 4;
  if (extra > 3 || extra >= text.size() - at) return 0;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three extra
  // bytes. E4 B8 AD goes 0x4, 0x138, 0x4E2D.
  char32_t decoded = extra == 0 ? lead : (lead & (0x3F >> extra));
  for (size_t k = 1; k <= extra; ++k) {
    const auto next = static_cast<unsigned char>(text[at + k]);
    if ((next & 0xC0) != 0x80) return 0;
    decoded = (decoded << 6) | (next & 0x3F);
  }
  static constexpr char32_t kMinimum[] = { 0, 0x80, 0x800, 0x10000 };
  // Rejects a character written in more bytes than it needs: C0 80 decodes to 0, below the
  // two-byte minimum of 0x80. `code` is written only after all checks, so a failure leaves the
  // caller's value alone.
  if (decoded < kMinimum[extra] || decoded > 0x10FFFF || (decoded >= 0xD800 && decoded <= 0xDFFF)) return 0;
  code = decoded;
  return extra + 1;
}

std::u32string TextLayout::decodeUTF8(const std::string& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string result;
  result.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    char32_t code = 0;
    const size_t length = decodeUTF8Character(text, i, code);
    result.push_back(length == 0 ? kReplacement : code);
    // After a bad byte the scan moves on by just one, so a valid character right behind it
    // survives: E4 B8 41 becomes two replacement characters and "A".
    i += length == 0 ? 1 : length;
  }
  return result;
}

// Picks the shortest form by the code point's size: U+20AC falls in the three-byte branch and
// becomes E2 82 AC. Bytes that decodeUTF8() replaced come back as the encoding of U+FFFD, not as
// they were.
std::string TextLayout::encodeUTF8(const std::u32string& text) {
  std::string result;
  for (char32_t code : text) {
    if (code < 0x80) {
      result.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      result.push_back(static_cast<char>(0xC0 | (code >> 6)));
      result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
      result.push_back(static_cast<char>(0xE0 | (code >> 12)));
      result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      result.push_back(static_cast<char>(0xF0 | (code >> 18)));
      result.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      result.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return result;
}

bool TextLayout::isCJK(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||   // Hangul Jamo
         (c >= 0x2E80 && c <= 0x303F) ||   // CJK radicals, ideographic description, punctuation
         (c >= 0x3040 && c <= 0x30FF) ||   // Hiragana, Katakana
         (c >= 0x3100 && c <= 0x33FF) ||   // Bopomofo, Hangul compatibility, Kanbun, enclosed, compatibility
         (c >= 0x3400 && c <= 0x4DBF) ||   // CJK extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||   // CJK unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||   // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||   // CJK compatibility ideographs
         (c >= 0xFE30 && c <= 0xFE4F) ||   // CJK compatibility forms
         (c >= 0xFF00 && c <= 0xFFEF) ||   // full-width and half-width forms
         (c >= 0x20000 && c <= 0x3FFFF);   // supplementary ideographs
}

TextLayout::TextLayout(const std::string& text, const std::string& fontFile, float fontSize,
                       const CCSize& dimensions, CCTextAlignment hAlignment,
                       CCVerticalTextAlignment vAlignment, float scale)
    : m_face(FontFace::forFile(fontFile)),
      m_fontSize(within(fontSize, kMaxFontSize)),
      m_scale(scale > 0 && scale <= 16.f ? scale : 1.f) {
  float boxWidth = within(dimensions.width, kMaxBoxSide);
  float boxHeight = within(dimensions.height, kMaxBoxSide);

  m_ascender = m_face ? m_face->ascender(m_fontSize) : m_fontSize * 0.8f;
  float descender = m_face ? m_face->descender(m_fontSize) : m_fontSize * 0.2f;
  // The line height is rounded in pixels and then turned back into points, so that successive
  // lines sit a whole number of pixels apart. A 13-point em at scale 1.5 is 19.5 pixels, hence 20
  // pixels or 13.33 points.
  int linePixels = wholePixels((m_ascender + descender) * m_scale);
  m_lineHeight = static_cast<float>(linePixels) / m_scale;

  std::vector<BrokenLine> broken =
      breakLines(decodeUTF8(text), boxWidth, [this](char32_t, char32_t c) { return advanceOf(c); });
  if (boxHeight > 0 && m_lineHeight > 0) {
    // A box of 50 points with 20-point lines keeps two lines. The epsilon stops a quotient just
    // under a whole number from losing a line that fits.
    auto maxLines = static_cast<size_t>(std::floor(boxHeight / m_lineHeight + kPixelEpsilon));
    if (maxLines > 0 && broken.size() > maxLines) broken.resize(maxLines);
  }

  float longest = 0;
  for (const BrokenLine& line : broken) longest = std::max(longest, line.width);
  m_pixelsWide = wholePixels((boxWidth > 0 ? boxWidth : longest) * m_scale);
  m_pixelsHigh = boxHeight > 0 ? wholePixels(boxHeight * m_scale)
                                : wholePixels(static_cast<float>(linePixels) * static_cast<float>(broken.size()));
  // Derived from the rounded pixel counts, not from the requested box, so the size in points and
  // the bitmap agree.
  m_size = CCSize(static_cast<float>(m_pixelsWide) / m_scale, static_cast<float>(m_pixelsHigh) / m_scale);

  float textHeight = m_lineHeight * static_cast<float>(broken.size());
  m_textTop = (m_size.height - textHeight) * alignmentFactor(vAlignment);
  m_lines.reserve(broken.size());
  for (BrokenLine& line : broken) {
    float x = (m_size.width - line.width) * alignmentFactor(hAlignment);
    m_lines.push_back(Line { std::move(line.text), line.width, x });
  }
}

float TextLayout::advanceOf(char32_t character) const {
  // Used both for breaking lines and for moving the pen in rasterize(); the two must share it, or
  // drawn text would not match its measured width.
  if (m_face) return m_face->advance(character, m_fontSize);
  return isWide(character) ? m_fontSize : m_fontSize * 0.5f;
}

TextBitmap TextLayout::rasterize() const {
  TextBitmap bitmap;
  bitmap.width = m_pixelsWide;
  bitmap.height = m_pixelsHigh;
  bitmap.alpha.assign(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height), 0);
  if (!m_face) return bitmap;

  float pixelSize = m_fontSize * m_scale;
  FontFace::GlyphBitmap glyph;
  for (size_t index = 0; index < m_lines.size(); ++index) {
    const Line& line = m_lines[index];
    // Each baseline is computed from the line's index, not added up from the previous one, so
    // rounding errors do not build up down the label.
    long baseline = std::lround((m_textTop + static_cast<float>(index) * m_lineHeight + m_ascender) * m_scale);
    float pen = line.x * m_scale;
    for (char32_t character : line.text) {
      if (m_face->renderGlyph(character, pixelSize, glyph)) {
        blit(glyph, std::lround(pen) + glyph.left, baseline - glyph.top, bitmap);
      }
      // The pen moves on even when no glyph was rendered, which keeps the following characters
      // where the layout measured them.
      pen += advanceOf(character) * m_scale;
    }
  }
  return bitmap;
}

}  // namespace engine
