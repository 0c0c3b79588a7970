// @file The downloaded resource files: saving and unpacking under the writable root, and finding textures.
#pragma once

#include <cstddef>
#include <string>

#include "engine/base/CCObject.h"

class CCDictionary;
class CCSpriteFrame;
class CCTexture2D;

namespace Data {

class ResourceManagerDelegate;

// Every path is the writable root followed by a relative name. Names from outside (archive
// entries, file names of download addresses, names looked up) never leave the root: an
// absolute name, one with a ".." part, a backslash or nothing in it is refused with one logged
// line. Saving may run on the download pipeline's save thread; the texture lookup is GL-thread
// only.
class ResourceManager : public CCObject {
 public:
  static ResourceManager* sharedResourceManager();
  static void purgeResourceManager();

  void setDelegate(ResourceManagerDelegate* delegate) { m_delegate = delegate; }

  // The writable root, ending in a separator.
  std::string getDefaultPath() const;
  // Makes root + folder (and the folders above it) with permissions 0770.
  bool createWritePath(const std::string& folder);
  // Deletes what lies under root + folder; the folder itself stays.
  void deleteFileWritePath(const std::string& folder);
  // Deletes the file root + name; false when the name is refused or nothing was there.
  bool deleteFile(const std::string& name);

  // Writes the bytes to root + name; a ".zip" is then unpacked (up to three tries) and deleted.
  // True only when every byte was written and the file closed and, for an archive, it
  // unpacked; then the listener is told.
  bool saveFile(const void* data, size_t length, const std::string& name);
  // Unpacks every entry of the archive at `path` into the root, each name without its top
  // folder; entries of system litter ("MACOSX", "Thumbs.db", ".DS_Store") are skipped. An
  // archive with an escaping name is refused before anything is written.
  bool unZip(const std::string& path);
  // A file the Java side downloaded (a full path under the root): an archive is unpacked there.
  bool saveZipFileForAsync(int number, const std::string& file);

  // The texture of an image: with `preferDownloaded`, the cached texture of the name or the
  // downloaded file root + name; else (or when none) the packaged file of the name's last part;
  // "ui_dummy.png" when nothing is found or the name is refused.
  CCTexture2D* getDBTexture(const std::string& name, bool preferDownloaded);
  // A frame of a sprite sheet: the sheet `sheet` + ".plist" (downloaded first, then the packaged
  // file of the name's last part) and its image beside it (`sheet`'s last part + "." +
  // `extension`, else the image the sheet's metadata names) go into the engine's texture and
  // sprite-frame caches, and the frame named `frame` is answered. Null, with one logged line,
  // when the name is refused or the sheet, its image or the frame is missing.
  CCSpriteFrame* getTextureFromTexturePacker(const std::string& sheet, const std::string& frame,
                                             const std::string& extension);
  // The full path of the sheet `sheet` + ".plist" as the lookup above finds it (downloaded
  // first, then packaged); empty when there is none or the name is refused (logged).
  std::string getSpriteSheetPath(const std::string& sheet) const;
  // Whether root + name exists (false for a refused name).
  bool isExist(const std::string& name) const;

  // The one check of relative names given to the lookups: false (logged) for an absolute name
  // or one containing "..".
  static bool isAcceptedName(const std::string& name);
  // The check of names that become files: relative, no "..", no backslash, not empty.
  static bool isSafeFileName(const std::string& name);

  static constexpr const char* kPlaceholderImage = "ui_dummy.png";
  static constexpr int kUnzipAttempts = 3;

 private:
  ResourceManager() = default;
  // root + name when the name is safe and the joined path lies under the root; else empty.
  std::string pathUnderRoot(const std::string& name) const;
  // The sheet's image beside it: `image`, else the one its metadata names; empty (logged) when
  // neither is there.
  static std::string sheetImagePath(const std::string& plist, const std::string& image, CCDictionary* contents);

  static ResourceManager* s_instance;
  ResourceManagerDelegate* m_delegate { nullptr };
};

}  // namespace Data
