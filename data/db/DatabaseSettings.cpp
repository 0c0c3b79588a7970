// @file Where the local database files live and the passphrase that keys the master database.
#include "data/db/DatabaseSettings.h"

#include <mutex>

#include "engine/platform/CCFileUtils.h"

namespace Data {

namespace {

// The build may supply its own passphrase with -DGAME_MASTERDB_PASSPHRASE="...".
#ifdef GAME_MASTERDB_PASSPHRASE
constexpr const char* kBuiltInPassphrase = GAME_MASTERDB_PASSPHRASE;
#else
constexpr const char* kBuiltInPassphrase =
    "12atP6YNq5omas0yIZS79MUs2CoPQmLvqq96Ube270KRLiq1H46mTtbFq6Nkub6k";
#endif

struct Settings {
  std::mutex mutex;
  std::string folder;  // empty: the writable path
  std::string passphrase { kBuiltInPassphrase };
};

Settings& settings() {
  static Settings instance;
  return instance;
}

std::string withSeparator(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string DatabaseSettings::folder() {
  {
    std::lock_guard<std::mutex> lock(settings().mutex);
    if (!settings().folder.empty()) return settings().folder;
  }
  return withSeparator(CCFileUtils::sharedFileUtils()->getWritablePath());
}

void DatabaseSettings::setFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(settings().mutex);
  settings().folder = withSeparator(folder);
}

std::string DatabaseSettings::masterPassphrase() {
  std::lock_guard<std::mutex> lock(settings().mutex);
  return settings().passphrase;
}

void DatabaseSettings::setMasterPassphrase(const std::string& passphrase) {
  std::lock_guard<std::mutex> lock(settings().mutex);
  settings().passphrase = passphrase;
}

std::string DatabaseSettings::defaultMasterPassphrase() { return kBuiltInPassphrase; }

void DatabaseSettings::resetToDefaults() {
  std::lock_guard<std::mutex> lock(settings().mutex);
  settings().folder.clear();
  settings().passphrase = kBuiltInPassphrase;
}

}  // namespace Data
