// @file File utilities.
#include "engine/platform/CCFileUtils.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/base/CCLog.h"

namespace {

// Made after the log recorder, so that it can still log while the process ends.
struct Instance {
  // Guards the making and dropping of the instance; the instance has its own mutex for its paths.
  std::mutex mutex;
  std::unique_ptr<CCFileUtils> utils;
};

Instance& instance() {
  // Must stay above the static: statics are destroyed in reverse order of construction, so the
  // holder goes before those finished earlier.
  engine::LogRecorder::getInstance();
  static Instance holder;
  return holder;
}

std::string homeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset; the user's password entry comes next, and the current folder
  // last.
  if (home && *home) return home;
  const passwd* entry = getpwuid(getuid());
  if (entry && entry->pw_dir) return entry->pw_dir;
  return ".";
}

std::string defaultWritablePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Only an absolute value is used: "/data" gives "/data/game/", while "data" falls back to the
  // home folder.
  if (dataHome && *dataHome == '/') return std::string(dataHome) + "/game/";
  return homeFolder() + "/.local/share/game/";
}

std::string currentFolder() {
  std::error_code error;
  // The error_code form reports a failure instead of throwing.
  std::filesystem::path folder = std::filesystem::current_path(error);
  return error ? std::string(".") : folder.string();
}

bool writeAll(int fd, const std::string& bytes) {
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t count = ::write(fd, bytes.data() + written, bytes.size() - written);
    // A write may take fewer bytes than asked, so the loop goes on from what was written. An
    // interrupted call is repeated; a return of 0 counts as failure, or the loop might never end.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<size_t>(count);
  }
  return true;
}

}  // namespace

CCFileUtils* CCFileUtils::sharedFileUtils() {
  Instance& holder = instance();
  std::lock_guard<std::mutex> lock(holder.mutex);
  if (!holder.utils) holder.utils.reset(new CCFileUtils());
  // The holder keeps ownership. A pointer from here is invalid after purgeFileUtils, and the next
  // call builds an instance with the default paths again.
  return holder.utils.get();
}

void CCFileUtils::purgeFileUtils() {
  Instance& holder = instance();
  std::lock_guard<std::mutex> lock(holder.mutex);
  holder.utils.reset();
}

CCFileUtils::CCFileUtils()
    : m_writablePath(defaultWritablePath()), m_resourceRoot(currentFolder() + "/assets/") {}

std::string CCFileUtils::getWritablePath() {
  std::string path;
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    path = m_writablePath;
  }
  // Runs on a copy after the lock is given up, so slow disk work doesn't block other threads. The
  // path is returned even if the folder can't be made.
  createDirectories(path);
  return path;
}

void CCFileUtils::setWritablePath(const std::string& path) {
  if (path.empty()) return;
  std::string folder = withTrailingSlash(path);
  // A failure is only logged; the new path is taken all the same.
  if (!createDirectories(folder)) CCLogError("CCFileUtils: cannot create the writable folder %s", folder.c_str());
  std::lock_guard<std::mutex> lock(m_mutex);
  m_writablePath = folder;
}

void CCFileUtils::setDefaultResourceRootPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_resourceRoot = withTrailingSlash(path);
}

std::string CCFileUtils::getDefaultResourceRootPath() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_resourceRoot;
}

void CCFileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  std::vector<std::string> folders;
  for (const auto& path : paths) folders.push_back(withTrailingSlash(path));
  std::lock_guard<std::mutex> lock(m_mutex);
  m_searchPaths = std::move(folders);
}

void CCFileUtils::addSearchPath(const std::string& path) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_searchPaths.push_back(withTrailingSlash(path));
}

std::vector<std::string> CCFileUtils::getSearchPaths() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  // Paths are stored as given and resolved on each call, so a later change of the resource root
  // moves the relative ones too. With root "/g/assets/", "hd/" becomes "/g/assets/hd/".
  if (m_searchPaths.empty()) return { m_resourceRoot };
  std::vector<std::string> paths;
  for (const auto& path : m_searchPaths) paths.push_back(resolveSearchPath(path));
  return paths;
}

void CCFileUtils::setSearchResolutionsOrder(const std::vector<std::string>& order) {
  std::vector<std::string> folders;
  for (const auto& folder : order) folders.push_back(withTrailingSlash(folder));
  // The empty entry stands for the search folder itself. It goes last, so resolution folders are
  // tried first unless the caller placed it earlier.
  if (std::find(folders.begin(), folders.end(), "") == folders.end()) folders.push_back("");
  std::lock_guard<std::mutex> lock(m_mutex);
  m_resolutionsOrder = std::move(folders);
}

void CCFileUtils::addSearchResolutionsOrder(const std::string& order) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_resolutionsOrder.push_back(withTrailingSlash(order));
}

std::vector<std::string> CCFileUtils::getSearchResolutionsOrder() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_resolutionsOrder.empty()) return { "" };
  return m_resolutionsOrder;
}

std::string CCFileUtils::fullPathForFilename(const char* filename) const {
  return fullPathForFilename(std::string(filename ? filename : ""));
}

std::string CCFileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty() || isAbsolutePath(filename)) return filename;
  std::vector<std::string> searchPaths = getSearchPaths();
  std::vector<std::string> resolutions = getSearchResolutionsOrder();
  // Search paths weigh more than resolutions: with A/ and B/, and "hd/" and "", the order is
  // A/hd/, A/, B/hd/, B/. An absolute resolution folder replaces the search path.
  for (const auto& searchPath : searchPaths) {
    for (const auto& resolution : resolutions) {
      std::string folder = isAbsolutePath(resolution) ? resolution : searchPath + resolution;
      std::string candidate = folder + filename;
      if (isRegularFile(candidate)) return candidate;
    }
  }
  // A name that isn't found comes back unchanged, so a result alone doesn't prove that the file
  // exists.
  return filename;
}

std::string CCFileUtils::fullPathFromRelativeFile(const char* filename, const char* relativeFile) const {
  std::string name = filename ? filename : "";
  if (isAbsolutePath(name)) return name;
  std::string relative = relativeFile ? relativeFile : "";
  size_t slash = relative.rfind('/');
  // Keeps the slash: "ui/menu.ccbi" and "a.png" give "ui/a.png". The disk isn't consulted.
  std::string folder = slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
  return folder + name;
}

bool CCFileUtils::isFileExist(const std::string& path) const {
  if (path.empty()) return false;
  return isRegularFile(isAbsolutePath(path) ? path : fullPathForFilename(path));
}

bool CCFileUtils::isAbsolutePath(const std::string& path) const {
  return !path.empty() && path[0] == '/';
}

unsigned char* CCFileUtils::getFileData(const char* filename, const char* /*mode*/, unsigned long* size) const {
  if (size) *size = 0;
  std::string name = filename ? filename : "";
  std::string bytes;
  if (name.empty() || !readFile(fullPathForFilename(name), bytes)) {
    CCLog("CCFileUtils: cannot read file \"%s\"", name.c_str());
    return nullptr;
  }
  // The extra zero byte lets text be read as a C string and isn't counted: a 3-byte file takes 4
  // bytes and reports 3. The caller frees the array with delete[].
  auto* data = new unsigned char[bytes.size() + 1];
  std::memcpy(data, bytes.data(), bytes.size());
  data[bytes.size()] = 0;
  if (size) *size = static_cast<unsigned long>(bytes.size());
  return data;
}

std::string CCFileUtils::getStringFromFile(const std::string& filename) const {
  std::string bytes;
  // A failed read and an empty file both return an empty string; only the log tells them apart.
  if (filename.empty() || !readFile(fullPathForFilename(filename), bytes)) {
    CCLog("CCFileUtils: cannot read file \"%s\"", filename.c_str());
    return std::string();
  }
  return bytes;
}

bool CCFileUtils::writeToFile(const std::string& path, const std::string& bytes) {
  if (path.empty()) return false;
  std::string fullPath = isAbsolutePath(path) ? path : getWritablePath() + path;
  return writeFileAtomically(fullPath, bytes);
}

bool CCFileUtils::writeFileAtomically(const std::string& path, const std::string& bytes) {
  static std::atomic<unsigned> s_counter { 0 };
  std::filesystem::path target(path);
  if (target.has_parent_path() && !createDirectories(target.parent_path().string())) {
    CCLogError("CCFileUtils: cannot create the folder of %s", path.c_str());
    return false;
  }
  // The temporary file lies beside the target, so the rename stays within one file system and
  // replaces the old file in one step. Process id and counter keep parallel writers apart.
  std::string temporary = path + ".tmp" + std::to_string(getpid()) + "_" + std::to_string(++s_counter);
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    CCLogError("CCFileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
    return false;
  }
  // The bytes are synced before the rename, so the final name isn't given to data still waiting to
  // reach the disk.
  bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
  // close stands first so that it runs even after a failed write.
  written = ::close(fd) == 0 && written;
  if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) {
    CCLogError("CCFileUtils: cannot write %s: %s", path.c_str(), std::strerror(errno));
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

bool CCFileUtils::createDirectories(const std::string& path) {
  if (path.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // create_directories also returns false for a folder that already exists, so the outcome is
  // checked here instead.
  return std::filesystem::is_directory(path, error);
}

std::string CCFileUtils::withTrailingSlash(const std::string& path) {
  // Empty must stay empty: a slash would turn "the search folder itself" into the file system
  // root.
  if (path.empty() || path.back() == '/') return path;
  return path + "/";
}

bool CCFileUtils::isRegularFile(const std::string& path) {
  struct stat info;
  // stat follows symbolic links, so a link to a regular file passes and a folder doesn't.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool CCFileUtils::readFile(const std::string& path, std::string& bytes) {
  if (!isRegularFile(path)) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) return false;
  bytes.clear();
  char buffer[65536];
  size_t count;
  while ((count = std::fread(buffer, 1, sizeof(buffer), file.get())) > 0) bytes.append(buffer, count);
  // fread returns 0 both at the end and on an error, so the stream is asked which it was. After a
  // failure, bytes may hold part of the file.
  return !std::ferror(file.get());
}

std::string CCFileUtils::resolveSearchPath(const std::string& path) const {
  // Reads the resource root without locking: the caller must hold m_mutex, which can't be locked
  // twice by one thread.
  return isAbsolutePath(path) ? path : m_resourceRoot + path;
}
