// @file The sprite-frame cache and the reader of the sheet layouts (formats 0 to 3).
#include "engine/render/CCSpriteFrameCache.h"

#include <cmath>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/render/CCSpriteFrame.h"
#include "engine/render/CCTexture2D.h"
#include "engine/render/CCTextureCache.h"
#include "engine/render/GeometryStrings.h"
#include "engine/render/PlistDocument.h"
#include "engine/render/ResourceFile.h"

using engine::GeometryStrings;
using engine::PlistDocument;

namespace {

// Turns sheet files into sprite frames kept by name, and tracks which sheet listed which names so
// that they can be removed together. A sheet is read and checked by readSheet(), then addFrames()
// decodes each entry by the sheet's format and stores a frame that shares one texture. Four tables
// must stay in step: frames, aliases leading to frame names, the names each sheet listed, and the
// sheets marked as loaded. Selective removal goes through removeFrames(), which keeps the aliases
// and loaded marks true to the frames that are left.
CCSpriteFrameCache* s_sharedCache = nullptr;

// The geometry of one frame as the sheet gives it, in pixels.
struct FrameGeometry {
  CCRect rect;
  bool rotated { false };
  CCPoint offset;
  CCSize originalSize;
};

float numberAt(plist_t dict, const char* key) {
  return static_cast<float>(PlistDocument::number(PlistDocument::item(dict, key)));
}

// An optional entry: absent keeps the default, present must parse.
bool optionalPoint(plist_t dict, const char* key, CCPoint& out) {
  plist_t node = PlistDocument::item(dict, key);
  return !node || GeometryStrings::parsePoint(PlistDocument::text(node), out);
}

bool optionalSize(plist_t dict, const char* key, CCSize& out) {
  plist_t node = PlistDocument::item(dict, key);
  return !node || GeometryStrings::parseSize(PlistDocument::text(node), out);
}

// Format 0: numbers "x", "y", "width", "height", "offsetX", "offsetY", "originalWidth", "originalHeight".
bool readFormat0(plist_t dict, FrameGeometry& out) {
  // Only the width and height are required; a frame without either is malformed.
  if (!PlistDocument::item(dict, "width") || !PlistDocument::item(dict, "height")) return false;
  out.rect = CCRect(numberAt(dict, "x"), numberAt(dict, "y"), numberAt(dict, "width"), numberAt(dict, "height"));
  out.offset = CCPoint(numberAt(dict, "offsetX"), numberAt(dict, "offsetY"));
  // Signs are dropped, so an original width of -64 counts as 64. If either side is then 0, the
  // whole original size falls back to the rectangle's size.
  out.originalSize = CCSize(std::fabs(numberAt(dict, "originalWidth")), std::fabs(numberAt(dict, "originalHeight")));
  if (out.originalSize.width == 0 || out.originalSize.height == 0) out.originalSize = out.rect.size;
  return true;
}

// Formats 1 and 2: "frame", "offset", "sourceSize"; format 2 adds "rotated".
bool readFormat1or2(plist_t dict, bool withRotation, FrameGeometry& out) {
  if (!GeometryStrings::parseRect(PlistDocument::text(PlistDocument::item(dict, "frame")), out.rect)) return false;
  // Set before the optional entries are read, so a sheet without "sourceSize" gives an untrimmed
  // frame. An entry that is present but does not parse rejects the frame.
  out.originalSize = out.rect.size;
  if (!optionalPoint(dict, "offset", out.offset) || !optionalSize(dict, "sourceSize", out.originalSize)) return false;
  // A "rotated" entry in a format 1 sheet is ignored.
  out.rotated = withRotation && PlistDocument::boolean(PlistDocument::item(dict, "rotated"));
  return true;
}

// Format 3: "textureRect" (its origin), "spriteSize", "spriteOffset", "spriteSourceSize", "textureRotated".
bool readFormat3(plist_t dict, FrameGeometry& out) {
  CCRect textureRect;
  if (!GeometryStrings::parseRect(PlistDocument::text(PlistDocument::item(dict, "textureRect")), textureRect)) {
    return false;
  }
  // "spriteSize" wins over the size in "textureRect": an origin of (2, 2) with size 40 by 30 and a
  // "spriteSize" of 30 by 40 gives the rectangle (2, 2, 30, 40).
  CCSize size = textureRect.size;
  if (!optionalSize(dict, "spriteSize", size)) return false;
  out.rect = CCRect(textureRect.origin.x, textureRect.origin.y, size.width, size.height);
  // The default for a sheet without "spriteSourceSize", so it must come before the optional read.
  out.originalSize = size;
  if (!optionalPoint(dict, "spriteOffset", out.offset) || !optionalSize(dict, "spriteSourceSize", out.originalSize)) {
    return false;
  }
  out.rotated = PlistDocument::boolean(PlistDocument::item(dict, "textureRotated"));
  return true;
}

bool readFrame(int format, plist_t dict, FrameGeometry& out) {
  if (!PlistDocument::isDict(dict)) return false;
  switch (format) {
    case 0: return readFormat0(dict, out);
    case 1: return readFormat1or2(dict, false, out);
    case 2: return readFormat1or2(dict, true, out);
    // Only format 3 gets here, since readSheet() turns away formats other than 0 to 3.
    default: return readFormat3(dict, out);
  }
}

// The texture a sheet names in its metadata, beside the sheet; else the sheet's name with ".png".
std::string textureNameFor(const PlistDocument& sheet, const char* plist) {
  plist_t metadata = PlistDocument::item(sheet.root(), "metadata");
  std::string name = PlistDocument::text(PlistDocument::item(metadata, "textureFileName"));
  if (name.empty()) name = PlistDocument::text(PlistDocument::item(metadata, "realTextureFileName"));
  if (!name.empty()) return CCFileUtils::sharedFileUtils()->fullPathFromRelativeFile(name.c_str(), plist);
  std::string path = plist;
  const size_t slash = path.find_last_of('/');
  const size_t dot = path.find_last_of('.');
  // Only a dot after the last slash starts an extension: "sheets/hero.plist" gives
  // "sheets/hero.png", while "v1.2/hero" keeps its folder name and gives "v1.2/hero.png".
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
  return path + ".png";
}

}  // namespace

CCSpriteFrameCache* CCSpriteFrameCache::sharedSpriteFrameCache() {
  if (!s_sharedCache) s_sharedCache = new CCSpriteFrameCache();
  return s_sharedCache;
}

void CCSpriteFrameCache::purgeSharedSpriteFrameCache() {
  CC_SAFE_RELEASE_NULL(s_sharedCache);
}

CCSpriteFrameCache::~CCSpriteFrameCache() {
  removeSpriteFrames();
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist) {
  if (!plist || !*plist) return;
  // The full path identifies the sheet, so different spellings that resolve to one file count as
  // the same sheet.
  const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
  if (m_loadedSheets.count(fullPath)) return;
  PlistDocument sheet;
  std::string resolved;
  if (!readSheet(plist, sheet, resolved)) return;
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureNameFor(sheet, plist).c_str());
  // The sheet is not marked as loaded when it cannot be read or has no texture, so a later call
  // tries again.
  if (!texture) return;
  addFrames(sheet, fullPath, texture);
  m_loadedSheets.insert(fullPath);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, const char* textureFileName) {
  if (!textureFileName || !*textureFileName) {
    CCLogError("CCSpriteFrameCache: no texture file for the sheet \"%s\"", plist ? plist : "");
    return;
  }
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(textureFileName);
  // The loaded marks are neither checked nor set on this path: the sheet is read on each call, and
  // names already cached keep their frames.
  if (texture) addSpriteFramesWithFile(plist, texture);
}

void CCSpriteFrameCache::addSpriteFramesWithFile(const char* plist, CCTexture2D* texture) {
  if (!texture) {
    CCLogError("CCSpriteFrameCache: no texture for the sheet \"%s\"", plist ? plist : "");
    return;
  }
  PlistDocument sheet;
  std::string fullPath;
  if (!readSheet(plist, sheet, fullPath)) return;
  addFrames(sheet, fullPath, texture);
}

void CCSpriteFrameCache::addSpriteFrame(CCSpriteFrame* frame, const char* frameName) {
  if (!frame || !frameName) return;
  // Retained before the old frame is released, so adding the same frame again under its name
  // cannot destroy it.
  frame->retain();
  auto found = m_frames.find(frameName);
  if (found != m_frames.end()) {
    found->second->release();
    found->second = frame;
    return;
  }
  m_frames.emplace(frameName, frame);
}

// Real frame names are tried before aliases. An alias leads to a name, not to a frame, so it gives
// whatever frame has that name now. The result is borrowed; a caller that keeps it must retain it.
CCSpriteFrame* CCSpriteFrameCache::spriteFrameByName(const char* name) const {
  const std::string key = name ? name : "";
  auto found = m_frames.find(key);
  if (found != m_frames.end()) return found->second;
  auto alias = m_aliases.find(key);
  if (alias != m_aliases.end()) {
    found = m_frames.find(alias->second);
    if (found != m_frames.end()) return found->second;
  }
  CCLog("CCSpriteFrameCache: no sprite frame named \"%s\"", key.c_str());
  return nullptr;
}

void CCSpriteFrameCache::removeSpriteFrameByName(const char* name) {
  if (!name) return;
  if (m_frames.count(name)) {
    removeFrames({name});
    return;
  }
  auto alias = m_aliases.find(name);
  // Removing by alias removes the frame itself and with it all its other aliases. The braces copy
  // the name into a new set, which matters because removeFrames() erases this alias entry.
  if (alias != m_aliases.end()) removeFrames({alias->second});
}

void CCSpriteFrameCache::removeSpriteFramesFromFile(const char* plist) {
  if (!plist) return;
  const std::string fullPath = CCFileUtils::sharedFileUtils()->fullPathForFilename(plist);
  auto listed = m_sheetFrames.find(fullPath);
  if (listed != m_sheetFrames.end()) {
    // Takes every cached frame whose name the sheet lists, including one that came from elsewhere
    // and kept its place when this sheet was added.
    removeFrames(std::set<std::string>(listed->second.begin(), listed->second.end()));
    m_sheetFrames.erase(fullPath);
  }
  m_loadedSheets.erase(fullPath);
}

// A retain count of 1 means that only the cache holds the frame. Names are collected first because
// removeFrames() erases from the map being walked.
void CCSpriteFrameCache::removeUnusedSpriteFrames() {
  std::set<std::string> unused;
  for (const auto& entry : m_frames) {
    if (entry.second->retainCount() == 1) unused.insert(entry.first);
  }
  if (!unused.empty()) removeFrames(unused);
}

void CCSpriteFrameCache::removeSpriteFrames() {
  for (auto& entry : m_frames) entry.second->release();
  m_frames.clear();
  m_aliases.clear();
  m_loadedSheets.clear();
  m_sheetFrames.clear();
}

bool CCSpriteFrameCache::readSheet(const char* plist, PlistDocument& sheet, std::string& fullPath) {
  const std::string name = plist ? plist : "";
  std::string bytes;
  if (!engine::ResourceFile::read(name, bytes, fullPath)) {
    CCLogError("CCSpriteFrameCache: cannot read the sheet \"%s\"", name.c_str());
    return false;
  }
  std::string error;
  if (!sheet.parse(bytes, error)) {
    CCLogError("CCSpriteFrameCache: the sheet \"%s\" is unreadable: %s", name.c_str(), error.c_str());
    return false;
  }
  if (!PlistDocument::isDict(PlistDocument::item(sheet.root(), "frames"))) {
    CCLogError("CCSpriteFrameCache: the sheet \"%s\" has no frames", name.c_str());
    return false;
  }
  plist_t metadata = PlistDocument::item(sheet.root(), "metadata");
  // A sheet without a format counts as format 0. The value is compared as a double, so 2.5 is
  // refused here and not cut down to 2 by the cast in addFrames().
  const double format = PlistDocument::number(PlistDocument::item(metadata, "format"), 0);
  if (format != 0 && format != 1 && format != 2 && format != 3) {
    CCLogError("CCSpriteFrameCache: the sheet \"%s\" has the unknown format %g", name.c_str(), format);
    return false;
  }
  return true;
}

// Frames already cached under a name keep their place; the sheet's frame of that name is skipped.
void CCSpriteFrameCache::addFrames(const PlistDocument& sheet, const std::string& fullPath, CCTexture2D* texture) {
  plist_t metadata = PlistDocument::item(sheet.root(), "metadata");
  const int format = static_cast<int>(PlistDocument::number(PlistDocument::item(metadata, "format"), 0));
  std::vector<std::string>& listed = m_sheetFrames[fullPath];
  // Adding a sheet again rebuilds its list, so names do not pile up.
  listed.clear();
  for (const auto& entry : PlistDocument::entries(PlistDocument::item(sheet.root(), "frames"))) {
    const std::string& name = entry.first;
    // Listed before the checks below, so skipped and malformed frames are on the list too. If
    // sheets A and B both list "run" and A came first, A's frame stays; removing B then removes
    // that frame and also clears A's loaded mark.
    listed.push_back(name);
    if (m_frames.count(name)) continue;
    FrameGeometry geometry;
    if (!readFrame(format, entry.second, geometry)) {
      CCLogError("CCSpriteFrameCache: the frame \"%s\" of \"%s\" is malformed", name.c_str(), fullPath.c_str());
      // One malformed frame does not stop the others from being added.
      continue;
    }
    auto* frame = new CCSpriteFrame();
    frame->initWithTexture(texture, geometry.rect, geometry.rotated, geometry.offset, geometry.originalSize);
    // The map takes over the reference from new, so there is no release here. The name is known to
    // be free, so the insertion cannot be refused.
    m_frames.emplace(name, frame);
    if (format == 3) addAliases(entry.second, name);
  }
}

void CCSpriteFrameCache::addAliases(void* frameDict, const std::string& frameName) {
  plist_t aliases = PlistDocument::item(frameDict, "aliases");
  for (plist_t node : PlistDocument::elements(aliases)) {
    const std::string alias = PlistDocument::text(node);
    if (alias.empty()) continue;
    if (m_aliases.count(alias)) CCLog("CCSpriteFrameCache: the alias \"%s\" is given twice", alias.c_str());
    // The last frame to claim an alias gets it.
    m_aliases[alias] = frameName;
  }
}

void CCSpriteFrameCache::removeFrames(const std::set<std::string>& frameNames) {
  for (const std::string& name : frameNames) {
    auto found = m_frames.find(name);
    // Names with no cached frame are passed over, as a sheet's list may hold some.
    if (found == m_frames.end()) continue;
    found->second->release();
    m_frames.erase(found);
  }
  for (auto it = m_aliases.begin(); it != m_aliases.end();) {
    // erase() returns the next valid iterator, so the walk goes on safely after an alias is
    // dropped.
    it = frameNames.count(it->second) ? m_aliases.erase(it) : std::next(it);
  }
  // A sheet that lost even one listed frame is no longer marked as loaded, so adding it again
  // reads the file and restores what is missing; its frames still cached are left alone. Its list
  // of names stays, so it can still be removed as a whole.
  for (const auto& sheet : m_sheetFrames) {
    for (const std::string& name : sheet.second) {
      if (!frameNames.count(name)) continue;
      m_loadedSheets.erase(sheet.first);
      break;
    }
  }
}
