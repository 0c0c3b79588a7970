// @file One font file opened through FreeType: metrics for measuring text and glyph bitmaps.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace engine {

// Faces are opened once per file and shared. Measuring uses the font's own unscaled advances,
// so a width at any size (fractional ones included) is exact and independent of hinting;
// drawing renders anti-aliased glyphs at a pixel size.
class FontFace {
 public:
  // Coverage of one rendered glyph, one byte per pixel, rows top to bottom.
  struct GlyphBitmap {
    int left { 0 };  // from the pen position to the first column
    int top { 0 };   // from the baseline up to the first row
    int width { 0 };
    int rows { 0 };
    std::vector<uint8_t> coverage;
  };

  // The face of a file, or null when FreeType can't open it (logged once per file).
  static std::shared_ptr<FontFace> forFile(const std::string& path);
  // Closes every face no label holds any more.
  static void purgeCache();

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  const std::string& path() const { return m_path; }
  // Horizontal advance of a character at a size in points.
  float advance(char32_t character, float size);
  // Distance from the baseline up to the top of a line, and down to its bottom (both positive).
  float ascender(float size) const;
  float descender(float size) const;
  // Renders a character at a size in pixels; false when the font can't render it.
  bool renderGlyph(char32_t character, float pixelSize, GlyphBitmap& out);

 private:
  FontFace(std::string path, FT_FaceRec_* face);
  float unitsToSize(long units, float size) const;

  std::string m_path;
  FT_FaceRec_* m_face { nullptr };
  long m_unitsPerEM { 1000 };
  long m_ascender { 0 };
  long m_descender { 0 };
  std::unordered_map<char32_t, long> m_advances;
  std::mutex m_mutex;
};

}  // namespace engine
