// @file The sprite-frame cache: frames by name, read from sheet property lists or added one by one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/CCObject.h"

class CCSpriteFrame;
class CCTexture2D;

namespace engine {
class PlistDocument;
}

// Holds one reference to each frame. Sheets are property lists with a "frames" dictionary
// (name → frame) and an optional "metadata" dictionary giving the layout format (0 to 3) and
// the texture's file name; format 3 frames may list aliases, other names for the same frame.
class CCSpriteFrameCache : public CCObject {
 public:
  static CCSpriteFrameCache* sharedSpriteFrameCache();
  // Releases the cache and its frames; the next sharedSpriteFrameCache() starts empty.
  static void purgeSharedSpriteFrameCache();

  ~CCSpriteFrameCache() override;

  // Adds the sheet's frames, with the texture named in its metadata (beside the sheet) or the
  // sheet's own name ending in ".png". A sheet already added is not read again. A missing or
  // corrupt sheet, or a missing texture, is one logged error and adds nothing.
  void addSpriteFramesWithFile(const char* plist);
  void addSpriteFramesWithFile(const char* plist, const char* textureFileName);
  void addSpriteFramesWithFile(const char* plist, CCTexture2D* texture);
  // Replaces any frame under the name.
  void addSpriteFrame(CCSpriteFrame* frame, const char* frameName);

  // The frame under the name or an alias; null with a log line when there is none.
  CCSpriteFrame* spriteFrameByName(const char* name) const;

  // Removes the frame (a name or an alias) together with its aliases.
  void removeSpriteFrameByName(const char* name);
  // Removes the frames that the sheet lists; the sheet may then be added again.
  void removeSpriteFramesFromFile(const char* plist);
  // Removes the frames that nothing but the cache holds.
  void removeUnusedSpriteFrames();
  void removeSpriteFrames();
  unsigned int spriteFrameCount() const { return static_cast<unsigned int>(m_frames.size()); }

 private:
  CCSpriteFrameCache() = default;
  static bool readSheet(const char* plist, engine::PlistDocument& sheet, std::string& fullPath);
  void addFrames(const engine::PlistDocument& sheet, const std::string& fullPath, CCTexture2D* texture);
  void addAliases(void* frameDict, const std::string& frameName);
  // Releases the frames, drops their aliases, and lets sheets that listed them be read again.
  void removeFrames(const std::set<std::string>& frameNames);

  std::map<std::string, CCSpriteFrame*> m_frames;
  // alias → frame name
  std::map<std::string, std::string> m_aliases;
  // Sheets read through addSpriteFramesWithFile(plist), by full path.
  std::set<std::string> m_loadedSheets;
  // Frame names each sheet listed, by full path.
  std::map<std::string, std::vector<std::string>> m_sheetFrames;
};
