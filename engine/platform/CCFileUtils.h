// @file File utilities: the writable folder, the resource search order, full paths, reading and writing.
#pragma once

#include <mutex>
#include <string>
#include <vector>

// Finds resource files by search path × resolution folder and reads and writes files.
// Safe to use from any thread (downloads write files while the main thread looks them up).
class CCFileUtils {
 public:
  static CCFileUtils* sharedFileUtils();
  // Drops the instance; the next sharedFileUtils() starts from the defaults again.
  static void purgeFileUtils();

  // The folder for files the game writes (databases, downloads, settings), always ending
  // in "/" and created when missing. Default: $XDG_DATA_HOME/game/ or ~/.local/share/game/.
  std::string getWritablePath();
  void setWritablePath(const std::string& path);

  // The packaged resources (the app's "assets"): the search path used when none is set,
  // and the base of relative search paths. Default: "assets/" under the working folder.
  void setDefaultResourceRootPath(const std::string& path);
  std::string getDefaultResourceRootPath() const;

  // Search paths, tried in order. Relative entries are taken under the resource root;
  // every entry ends in "/". An empty list searches the resource root.
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path);
  // The paths that are searched, in order.
  std::vector<std::string> getSearchPaths() const;

  // Resolution folders tried inside each search path, in order; each non-empty entry ends
  // in "/", and "" (the search path itself) is added at the end when missing. An absolute
  // entry (such as the download folder) is tried on its own, not inside a search path.
  void setSearchResolutionsOrder(const std::vector<std::string>& order);
  void addSearchResolutionsOrder(const std::string& order);
  std::vector<std::string> getSearchResolutionsOrder() const;

  // The first existing file among search path × resolution folder + name; an absolute
  // name as it is; the name unchanged when nothing matches. Looks at the disk every time,
  // so a file written after a miss is found.
  std::string fullPathForFilename(const char* filename) const;
  std::string fullPathForFilename(const std::string& filename) const;
  // The file's name joined to the folder of `relativeFile`.
  std::string fullPathFromRelativeFile(const char* filename, const char* relativeFile) const;

  // Whether a regular file exists; relative names are looked up as by fullPathForFilename.
  bool isFileExist(const std::string& path) const;
  bool isAbsolutePath(const std::string& path) const;

  // The whole file, in a buffer allocated with new[] that the caller delete[]s (a NUL byte
  // follows the data, not counted in *size). Null and size 0 when it cannot be read.
  unsigned char* getFileData(const char* filename, const char* mode, unsigned long* size) const;
  // The whole file as bytes; empty when it cannot be read.
  std::string getStringFromFile(const std::string& filename) const;
  // Writes the bytes atomically (temporary file, then rename); a relative path is under
  // the writable path; missing folders are created.
  bool writeToFile(const std::string& path, const std::string& bytes);

  // Replaces a file with the bytes atomically: a reader sees the old or the new content,
  // never a part. Needs no instance.
  static bool writeFileAtomically(const std::string& path, const std::string& bytes);
  // Creates a folder and its parents; true when it exists afterwards.
  static bool createDirectories(const std::string& path);
  // Reads a whole regular file at a full path; false (quietly) when it cannot.
  static bool readFile(const std::string& path, std::string& bytes);

 private:
  CCFileUtils();
  static std::string withTrailingSlash(const std::string& path);
  static bool isRegularFile(const std::string& path);
  std::string resolveSearchPath(const std::string& path) const;

  mutable std::mutex m_mutex;
  std::string m_writablePath;
  std::string m_resourceRoot;
  std::vector<std::string> m_searchPaths;
  std::vector<std::string> m_resolutionsOrder;
};
