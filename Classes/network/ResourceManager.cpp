// @file Saving, unpacking and finding the downloaded resource files.
#include "Classes/network/ResourceManager.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "Classes/network/ResourceManagerDelegate.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/CCZipFile.h"
#include "engine/render/CCImage.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/render/CCTextureCache.h"

namespace fs = std::filesystem;

namespace Data {

namespace {

// Stores downloaded bytes below the writable root, unpacks archives there and answers lookups for
// textures and sprite sheets. Paths for writing and deleting come from pathUnderRoot, while the
// lookups check names with isAcceptedName and join the root themselves. saveFile and unZip call
// one another: a saved archive is unpacked, and its file entries come back through saveFile. The
// singleton pointer is shared between threads, so this mutex guards its making and its release.
std::mutex s_instanceMutex;

// Matches anywhere in the text and minds case: "a.zip.tmp" contains ".zip", "A.ZIP" does not.
bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// System litter that archives made on desktops carry.
bool isLitter(const std::string& name) {
  return contains(name, "MACOSX") || contains(name, "Thumbs.db") || contains(name, ".DS_Store");
}

// The name without everything up to and including its first "/" (the archive's top folder).
std::string withoutTopFolder(const std::string& name) {
  // "pack/img/a.png" gives "img/a.png" and a bare "a.png" stays as it is. The top folder's own
  // entry "pack/" gives an empty name, which unZip skips.
  const size_t slash = name.find('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The last part of a relative name (the packaged files lie in one folder).
std::string lastPartOf(const std::string& name) {
  const size_t slash = name.rfind('/');
  return slash == std::string::npos ? name : name.substr(slash + 1);
}

// The folder part of a path, ending in "/"; empty for a bare name.
std::string folderOf(const std::string& path) {
  // The slash is kept so that a file name can be appended directly: "x/y/s.plist" gives "x/y/".
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool writeAll(const std::string& path, const void* data, size_t length) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    CCLogError("ResourceManager: cannot open %s for writing", path.c_str());
    return false;
  }
  // With a length of 0 the data pointer is not touched, and an empty file is the result.
  const size_t written = length > 0 ? std::fwrite(data, 1, length, file) : 0;
  // Buffered bytes may reach the disk only on closing, so a failed close counts as a failed write
  // even when fwrite took everything.
  const bool closed = std::fclose(file) == 0;
  if (written != length || !closed) {
    CCLogError("ResourceManager: writing %s failed (%zu of %zu bytes)", path.c_str(), written, length);
    return false;
  }
  return true;
}

}  // namespace

ResourceManager* ResourceManager::s_instance = nullptr;

ResourceManager* ResourceManager::sharedResourceManager() {
  // The downloader's default save function calls this on its save thread, so two threads may ask
  // for the first instance at once.
  std::lock_guard<std::mutex> lock(s_instanceMutex);
  if (!s_instance) s_instance = new ResourceManager();
  return s_instance;
}

void ResourceManager::purgeResourceManager() {
  std::lock_guard<std::mutex> lock(s_instanceMutex);
  // Callers get the bare pointer without a retain, so none may use it past this call. The next
  // sharedResourceManager() builds a new manager, whose delegate is null until set again.
  CC_SAFE_RELEASE_NULL(s_instance);
}

std::string ResourceManager::getDefaultPath() const {
  std::string root = CCFileUtils::sharedFileUtils()->getWritablePath();
  // Lookups append names directly and saveZipFileForAsync compares by prefix, so both need the
  // closing "/". An empty root stays empty, since adding "/" would turn it into the root of the
  // file system.
  if (!root.empty() && root.back() != '/') root += '/';
  return root;
}

bool ResourceManager::isAcceptedName(const std::string& name) {
  // ".." is refused anywhere, even inside a part such as "a..b.png". The empty test must come
  // first, as front() needs a character.
  if (!name.empty() && name.front() != '/' && !contains(name, "..")) return true;
  CCLogError("ResourceManager: refused resource name \"%s\"", name.c_str());
  return false;
}

bool ResourceManager::isSafeFileName(const std::string& name) { return CCZipFile::isSafeEntryName(name); }

std::string ResourceManager::pathUnderRoot(const std::string& name) const {
  if (!isSafeFileName(name)) {
    CCLogError("ResourceManager: refused file name \"%s\"", name.c_str());
    return std::string();
  }
  // Both sides are normalized as text, without asking the disk, so that the prefix test compares
  // like with like: "a/./b" becomes "a/b" before it is judged.
  const fs::path root = fs::path(getDefaultPath()).lexically_normal();
  const fs::path joined = (root / name).lexically_normal();
  const std::string rootText = root.string();
  if (joined.string().compare(0, rootText.size(), rootText) != 0) {
    CCLogError("ResourceManager: \"%s\" leaves the download folder", name.c_str());
    return std::string();
  }
  return joined.string();
}

bool ResourceManager::createWritePath(const std::string& folder) {
  const std::string path = pathUnderRoot(folder);
  if (path.empty()) return false;
  std::error_code error;
  // A folder that is already there keeps its permissions.
  if (fs::is_directory(path, error)) return true;
  fs::create_directories(path, error);
  if (error) {
    CCLogError("ResourceManager: cannot make %s: %s", path.c_str(), error.message().c_str());
    return false;
  }
  // Sets exactly 0770 on the last folder of the path; parents made on the way keep what
  // create_directories gave them.
  fs::permissions(path, fs::perms::owner_all | fs::perms::group_all, fs::perm_options::replace, error);
  return true;
}

void ResourceManager::deleteFileWritePath(const std::string& folder) {
  const std::string path = pathUnderRoot(folder);
  if (path.empty()) return;
  std::error_code error;
  if (!fs::is_directory(path, error)) return;
  for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) fs::remove_all(entry.path(), error);
}

bool ResourceManager::deleteFile(const std::string& name) {
  const std::string path = pathUnderRoot(name);
  if (path.empty()) return false;
  std::error_code error;
  // remove() answers false both when nothing was there and when the deletion failed.
  return fs::remove(path, error);
}

bool ResourceManager::saveFile(const void* data, size_t length, const std::string& name) {
  const std::string path = pathUnderRoot(name);
  if (path.empty()) return false;
  const fs::path parent = fs::path(path).parent_path();
  std::error_code error;
  // A failure here is not tested, because opening the file in writeAll then fails and reports it.
  if (!fs::is_directory(parent, error)) fs::create_directories(parent, error);
  if (!writeAll(path, data, length)) return false;
  if (contains(name, ".zip")) {
    bool unpacked = false;
    // Another try starts the archive from its first entry and writes over what an earlier try
    // stored.
    for (int attempt = 0; attempt < kUnzipAttempts && !unpacked; ++attempt) unpacked = unZip(path);
    // An archive that does not unpack stays on disk and is not reported as saved.
    if (!unpacked) return false;
    fs::remove(path, error);
  }
  // Runs on the caller's thread, which may be the save thread. Entries of an archive pass through
  // here too, so an archive of three plain files unpacked at the first try tells the delegate four
  // times.
  if (m_delegate) m_delegate->fileSaved();
  return true;
}

bool ResourceManager::unZip(const std::string& path) {
  CCZipFile archive(path);
  if (!archive.isOpen()) {
    CCLogError("ResourceManager: %s is not a readable archive", path.c_str());
    return false;
  }
  // Every name is checked before anything is written.
  for (const CCZipFile::Entry& entry : archive.getEntries()) {
    if (isLitter(entry.name)) continue;
    const std::string name = withoutTopFolder(entry.name);
    if (name.empty()) continue;
    // The stripped name needs its own check: "pack//x" is relative, but without its top folder it
    // becomes the absolute "/x".
    if (!isSafeFileName(name) || !isSafeFileName(entry.name)) {
      CCLogError("ResourceManager: archive %s has an unsafe entry \"%s\"; refused", path.c_str(), entry.name.c_str());
      return false;
    }
  }
  // Skips the same entries as the first pass, so no name gets written that was not checked.
  for (const CCZipFile::Entry& entry : archive.getEntries()) {
    if (isLitter(entry.name)) continue;
    std::string name = withoutTopFolder(entry.name);
    if (name.empty()) continue;
    // A folder entry "pack/img/" arrives here as "img/" and is made as "img". Archives without
    // folder entries work as well, since saveFile makes missing parents.
    if (entry.isDirectory) {
      while (!name.empty() && name.back() == '/') name.pop_back();
      if (!name.empty() && !createWritePath(name)) return false;
      continue;
    }
    std::string bytes;
    // The archive knows the entry by its full name, while the file is saved under the stripped
    // one. The whole entry is held in memory in between.
    if (!archive.readEntry(entry.name, bytes)) return false;
    if (!saveFile(bytes.data(), bytes.size(), name)) return false;
  }
  return true;
}

bool ResourceManager::saveZipFileForAsync(int number, const std::string& file) {
  const std::string root = getDefaultPath();
  // A path shorter than the root also compares unequal and is refused. `number` serves the log
  // line alone.
  if (file.compare(0, root.size(), root) != 0) {
    CCLogError("ResourceManager: download %d (%s) lies outside the download folder", number, file.c_str());
    return false;
  }
  const std::string name = file.substr(root.size());
  if (pathUnderRoot(name).empty()) return false;
  // A plain file is already in place, so its presence is the whole answer and the delegate is not
  // told.
  if (!contains(name, ".zip")) return isExist(name);
  bool unpacked = false;
  for (int attempt = 0; attempt < kUnzipAttempts && !unpacked; ++attempt) unpacked = unZip(file);
  if (!unpacked) return false;
  std::error_code error;
  fs::remove(file, error);
  if (m_delegate) m_delegate->fileSaved();
  return true;
}

bool ResourceManager::isExist(const std::string& name) const {
  if (!isAcceptedName(name)) return false;
  std::error_code error;
  return fs::exists(getDefaultPath() + name, error);
}

CCTexture2D* ResourceManager::getDBTexture(const std::string& name, bool preferDownloaded) {
  CCTextureCache* cache = CCTextureCache::sharedTextureCache();
  if (!isAcceptedName(name)) return cache->addImage(kPlaceholderImage);
  if (preferDownloaded) {
    // Downloaded textures are cached under the relative name given to addUIImage below. While one
    // is cached, a newer file of the same name is not read.
    if (CCTexture2D* cached = cache->textureForKey(name.c_str())) return cached;
    const std::string path = getDefaultPath() + name;
    if (CCFileUtils::sharedFileUtils()->isFileExist(path)) {
      const bool jpeg = contains(name, ".jpg") || contains(name, ".jpeg");
      CCImage* image = new CCImage();
      CCTexture2D* texture = nullptr;
      if (image->initWithImageFile(path.c_str(), jpeg ? CCImage::kFmtJpg : CCImage::kFmtPng)) {
        texture = cache->addUIImage(image, name.c_str());
      }
      // Our reference is dropped whether or not decoding worked. A file that does not decode
      // leaves `texture` null, and the lookup goes on to the packaged image.
      image->release();
      if (texture) return texture;
    }
  }
  // For "card/12.png" the downloaded file is root + "card/12.png", but the packaged one is
  // "12.png".
  if (CCTexture2D* texture = cache->addImage(lastPartOf(name).c_str())) return texture;
  return cache->addImage(kPlaceholderImage);
}

std::string ResourceManager::getSpriteSheetPath(const std::string& sheet) const {
  if (!isAcceptedName(sheet)) return std::string();
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  const std::string downloaded = getDefaultPath() + sheet + ".plist";
  if (files->isFileExist(downloaded)) return downloaded;
  const std::string packaged = files->fullPathForFilename(lastPartOf(sheet) + ".plist");
  return files->isFileExist(packaged) ? packaged : std::string();
}

CCSpriteFrame* ResourceManager::getTextureFromTexturePacker(const std::string& sheet, const std::string& frame,
                                                           const std::string& extension) {
  // getSpriteSheetPath checks the name as well, but its empty answer would add a second log line
  // for a refused name.
  if (!isAcceptedName(sheet)) return nullptr;
  const std::string plist = getSpriteSheetPath(sheet);
  if (plist.empty()) {
    CCLogError("ResourceManager: no sprite sheet %s.plist", sheet.c_str());
    return nullptr;
  }
  CCDictionary* contents = CCDictionary::createWithContentsOfFile(plist.c_str());
  if (!contents) return nullptr;  // the reader has logged why
  auto* frames = dynamic_cast<CCDictionary*>(contents->objectForKey("frames"));
  if (!frames) {
    CCLogError("ResourceManager: the sprite sheet %s lists no frames", plist.c_str());
    return nullptr;
  }
  const std::string image = sheetImagePath(plist, lastPartOf(sheet) + "." + extension, contents);
  if (image.empty()) return nullptr;
  // Tested before anything is loaded, so a missing frame leaves the texture and sprite-frame
  // caches as they were.
  if (!frames->objectForKey(frame)) {
    CCLogError("ResourceManager: the sprite sheet %s has no frame %s", plist.c_str(), frame.c_str());
    return nullptr;
  }
  CCTexture2D* texture = CCTextureCache::sharedTextureCache()->addImage(image.c_str());
  if (!texture) return nullptr;  // the image reader has logged why
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  // The texture is passed along so that the frames use the image found by sheetImagePath.
  cache->addSpriteFramesWithFile(plist.c_str(), texture);
  return cache->spriteFrameByName(frame.c_str());
}

std::string ResourceManager::sheetImagePath(const std::string& plist, const std::string& image,
                                            CCDictionary* contents) {
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  const std::string folder = folderOf(plist);
  if (files->isFileExist(folder + image)) return folder + image;
  // A sheet whose image has another name says so in its metadata.
  auto* metadata = dynamic_cast<CCDictionary*>(contents->objectForKey("metadata"));
  auto* named = metadata ? dynamic_cast<CCString*>(metadata->objectForKey("textureFileName")) : nullptr;
  const std::string other = named ? named->getCString() : std::string();
  // `other` comes from inside the sheet, so it has to pass the name check before it is joined to
  // the folder.
  if (!other.empty() && other != image && isAcceptedName(other) && files->isFileExist(folder + other)) {
    return folder + other;
  }
  CCLogError("ResourceManager: the image %s of the sprite sheet %s is missing", image.c_str(), plist.c_str());
  return std::string();
}

}  // namespace Data
