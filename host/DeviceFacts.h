// @file The device facts the desktop Java side answers with: from the settings file, else desktop defaults.
#pragma once

#include <string>

#include "host/HostSettings.h"

namespace host {

// Settings keys (all optional):
//   uuid          fixed answer of getUUID (default: a new random version-4 UUID each call)
//   model         device model (default "game-host")
//   os_version    OS version (default: the kernel release)
//   gmt_offset    hours from UTC, e.g. 9 (default: the local time zone's offset now)
//   language      language code (default "ja")
//   imei, push_id, mac_address, ad_id, user_agent
//   network_type  (default "Network_WIFI"; "Network_NON" makes the game report no network)
//   disk_total, disk_free   in GiB as text (default: the data folder's file system)
//   memory        in MiB (default: the machine's physical memory)
//   android_id, device_code, version_code   written to the user defaults at start, as the
//                 phone's Java side does ("androidId", "androidDeviceCode", "androidVersionCode")
class DeviceFacts {
 public:
  DeviceFacts(const HostSettings& settings, std::string dataDir)
      : m_settings(settings), m_dataDir(std::move(dataDir)) {}

  std::string uuid() const;
  std::string model() const { return m_settings.get("model", "game-host"); }
  std::string osVersion() const;
  float gmtOffset() const;
  std::string language() const { return m_settings.get("language", "ja"); }
  std::string imei() const { return m_settings.get("imei", "000000000000000"); }
  std::string pushId() const { return m_settings.get("push_id", ""); }
  std::string macAddress() const { return m_settings.get("mac_address", "02:00:00:00:00:00"); }
  std::string adId() const { return m_settings.get("ad_id", "00000000-0000-0000-0000-000000000000"); }
  std::string userAgent() const { return m_settings.get("user_agent", "Mozilla/5.0 (Linux; game-host)"); }
  std::string networkType() const { return m_settings.get("network_type", "Network_WIFI"); }
  std::string fileSystemTotalSize() const;
  std::string fileSystemFreeSize() const;
  int systemMemory() const;

  // Writes the user-default keys the phone's Java side keeps up to date, for those set.
  void publishUserDefaults() const;

  // A random version-4 UUID in lower-case hex, "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx".
  static std::string randomUuid();

 private:
  std::string diskSize(const char* key, bool free) const;

  HostSettings m_settings;
  std::string m_dataDir;
};

}  // namespace host
