// @file One font file opened through FreeType: metrics for measuring text and glyph bitmaps.
#include "engine/scene/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <map>

#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"

namespace engine {

namespace {

// The FreeType library and the faces opened with it. Faces go before the library at exit.
class FaceRegistry {
 public:
  // Built on first use, which also registers the purge hook exactly once.
  static FaceRegistry& instance() {
    static FaceRegistry registry;
    return registry;
  }

  // The director's purge of cached data closes the faces no label uses.
  FaceRegistry() {
    CCDirector::sharedDirector()->addPurgeHook([] { FontFace::purgeCache(); });
  }

  ~FaceRegistry() {
    // FT_Done_FreeType also destroys faces still open in the library, so the registry's references
    // must go first; left to the member destructors, they would close faces already freed.
    m_faces.clear();
    if (m_library) FT_Done_FreeType(m_library);
  }

  // Opened on first need. A failed start leaves the pointer null, so the next call tries again.
  // forFile calls this with the registry mutex held.
  FT_Library library() {
    if (!m_library && FT_Init_FreeType(&m_library) != 0) {
      m_library = nullptr;
      CCLogError("FreeType could not be initialised");
    }
    return m_library;
  }

  std::mutex m_mutex;
  // A null entry marks a file that failed to open, so that it is reported only once.
  std::map<std::string, std::shared_ptr<FontFace>> m_faces;

 private:
  FT_Library m_library { nullptr };
};

}  // namespace

std::shared_ptr<FontFace> FontFace::forFile(const std::string& path) {
  FaceRegistry& registry = FaceRegistry::instance();
  // Held through the opening as well, so two threads asking for the same file share one face.
  std::lock_guard<std::mutex> lock(registry.m_mutex);
  auto found = registry.m_faces.find(path);
  // May return null, for a file already known to have failed.
  if (found != registry.m_faces.end()) return found->second;

  std::shared_ptr<FontFace> face;
  FT_Library library = registry.library();
  FT_Face ftFace = nullptr;
  if (library && FT_New_Face(library, path.c_str(), 0, &ftFace) == 0) {
    // The constructor is private, so make_shared could not reach it. The new object takes over the
    // FreeType face and closes it in its destructor.
    face.reset(new FontFace(path, ftFace));
  } else {
    CCLogError("Font file could not be opened: %s", path.c_str());
  }
  registry.m_faces[path] = face;
  return face;
}

void FontFace::purgeCache() {
  FaceRegistry& registry = FaceRegistry::instance();
  std::lock_guard<std::mutex> lock(registry.m_mutex);
  for (auto it = registry.m_faces.begin(); it != registry.m_faces.end();) {
    // A count of one means only the registry holds the face, and the lock keeps forFile from
    // handing it out meanwhile. Dropping null entries lets a failed file be tried, and logged,
    // again.
    if (!it->second || it->second.use_count() == 1) {
      it = registry.m_faces.erase(it);
    } else {
      ++it;
    }
  }
}

FontFace::FontFace(std::string path, FT_FaceRec_* face) : m_path(std::move(path)), m_face(face) {
  // Fonts without scalable outlines can report zero here; keeping the default of 1000 avoids a
  // division by zero in unitsToSize.
  if (m_face->units_per_EM > 0) m_unitsPerEM = m_face->units_per_EM;
  m_ascender = m_face->ascender;
  m_descender = m_face->descender;
  if (m_ascender == 0 && m_descender == 0) {
    // Bitmap-only or broken metrics: fall back to the em box.
    m_ascender = m_unitsPerEM * 4 / 5;
    m_descender = -m_unitsPerEM / 5;
  }
}

FontFace::~FontFace() {
  if (m_face) FT_Done_Face(m_face);
}

float FontFace::unitsToSize(long units, float size) const {
  // With 2048 units per em, an advance of 1024 at size 24 gives 12.
  return static_cast<float>(units) * size / static_cast<float>(m_unitsPerEM);
}

float FontFace::advance(char32_t character, float size) {
  // The lock covers both the advance cache and the face's single glyph slot, which renderGlyph
  // overwrites too.
  std::lock_guard<std::mutex> lock(m_mutex);
  auto found = m_advances.find(character);
  if (found != m_advances.end()) return unitsToSize(found->second, size);

  long units = 0;
  FT_UInt index = FT_Get_Char_Index(m_face, character);
  // Unscaled loading yields font units, so one cached value serves all sizes. A character the font
  // lacks has index 0 and measures as its missing-glyph shape; a failed load is cached as 0.
  if (FT_Load_Glyph(m_face, index, FT_LOAD_NO_SCALE) == 0) units = m_face->glyph->advance.x;
  m_advances[character] = units;
  return unitsToSize(units, size);
}

float FontFace::ascender(float size) const {
  return unitsToSize(m_ascender, size);
}

float FontFace::descender(float size) const {
  // FreeType gives the descender as negative below the baseline, hence the sign change.
  return unitsToSize(-m_descender, size);
}

bool FontFace::renderGlyph(char32_t character, float pixelSize, GlyphBitmap& out) {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Cleared before any check, so each false return leaves an empty bitmap.
  out = GlyphBitmap {};
  if (pixelSize <= 0) return false;
  // FreeType takes sizes in 64ths of a point: 12.5 becomes 800. At 72 dots per inch a point is one
  // pixel.
  auto size26_6 = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.f));
  if (FT_Set_Char_Size(m_face, 0, size26_6, 72, 72) != 0) return false;
  FT_UInt index = FT_Get_Char_Index(m_face, character);
  if (FT_Load_Glyph(m_face, index, FT_LOAD_DEFAULT) != 0) return false;
  if (FT_Render_Glyph(m_face->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;

  const FT_Bitmap& bitmap = m_face->glyph->bitmap;
  // The copy below relies on one byte per pixel, which other modes do not guarantee.
  if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return false;
  out.left = m_face->glyph->bitmap_left;
  out.top = m_face->glyph->bitmap_top;
  out.width = static_cast<int>(bitmap.width);
  out.rows = static_cast<int>(bitmap.rows);
  out.coverage.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.rows));
  for (int row = 0; row < out.rows; ++row) {
    // Rows are copied singly because the pitch, the step between rows, can differ from the width.
    // A blank glyph such as a space has no rows and still returns true.
    const unsigned char* source = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
    std::memcpy(&out.coverage[static_cast<size_t>(row) * static_cast<size_t>(out.width)], source,
                static_cast<size_t>(out.width));
  }
  return true;
}

}  // namespace engine
