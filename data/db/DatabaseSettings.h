// @file Where the local database files live and the passphrase that keys the master database.
#pragma once

#include <string>

namespace Data {

// Process-wide database settings. The folder defaults to the engine's writable path and the
// passphrase to the build-time value; both can be replaced at run time (before the first
// database access). The passphrase is never logged.
class DatabaseSettings {
 public:
  static constexpr const char* kMasterFileName = "MasterDB.db";
  static constexpr const char* kOtherFileName = "other.db";

  // Folder of both database files, ending in "/".
  static std::string folder();
  static void setFolder(const std::string& folder);

  static std::string masterPath() { return folder() + kMasterFileName; }
  static std::string otherPath() { return folder() + kOtherFileName; }

  static std::string masterPassphrase();
  static void setMasterPassphrase(const std::string& passphrase);
  // The passphrase built into the library.
  static std::string defaultMasterPassphrase();

  // Back to the writable path and the built-in passphrase.
  static void resetToDefaults();
};

}  // namespace Data
