// @file Desktop settings of the silent sound stand-ins.
#include "middleware/sound/SoundSettings.h"

#include <sys/stat.h>

#include "engine/platform/CCFileUtils.h"
#include "middleware/sound/SoundFileDuration.h"

namespace engine {

namespace {

// stat follows symbolic links, so a link to a regular file counts as one. A folder, an empty path
// or a failed stat gives false.
bool isRegularFile(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string fileName(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SoundSettings* SoundSettings::getInstance() {
  static SoundSettings instance;
  return &instance;
}

void SoundSettings::reset() {
  m_defaultLengthMillis = kDefaultLengthMillis;
  m_lengths.clear();
  m_failMissingFiles = false;
}

std::string SoundSettings::findFile(const std::string& name) {
  if (name.empty()) return "";
  CCFileUtils* files = CCFileUtils::sharedFileUtils();
  std::string path = files->fullPathForFilename(name);
  if (isRegularFile(path)) return path;
  const std::string assets = "assets/";
  // "assets/se/a.ogg" is tried again as "se/a.ogg". A name shorter than the prefix does not
  // compare equal, so substr stays inside the name.
  if (name.compare(0, assets.size(), assets) == 0) {
    path = files->fullPathForFilename(name.substr(assets.size()));
    if (isRegularFile(path)) return path;
  }
  return "";
}

bool SoundSettings::configuredLength(const std::string& name, int64_t& millis) const {
  // The exact name goes first: for "se/a.ogg" a length set under that text wins over one set under
  // "a.ogg". When neither key is set, millis keeps the caller's value.
  for (const std::string& key : { name, fileName(name) }) {
    auto found = m_lengths.find(key);
    if (found == m_lengths.end()) continue;
    millis = found->second;
    return true;
  }
  return false;
}

int64_t SoundSettings::lengthOfFile(const std::string& name, const std::string& fullPath) const {
  int64_t millis = 0;
  // A configured length beats the file's header, also for a missing file. The found flag is
  // separate from the value, so a configured kEndless (-1) is returned like any other length.
  if (configuredLength(name, millis)) return millis;
  if (!fullPath.empty() && configuredLength(fullPath, millis)) return millis;
  if (!fullPath.empty()) {
    millis = SoundFileDuration::ofFile(fullPath);
    if (millis != SoundFileDuration::kUnknown) return millis;
  }
  return m_defaultLengthMillis;
}

}  // namespace engine
