// @file The device facts the desktop Java side answers with.
#include "host/DeviceFacts.h"

#include <sys/statvfs.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>

#include "engine/platform/CCUserDefault.h"

namespace host {

std::string DeviceFacts::uuid() const {
  return m_settings.has("uuid") ? m_settings.get("uuid") : randomUuid();
}

std::string DeviceFacts::osVersion() const {
  if (m_settings.has("os_version")) return m_settings.get("os_version");
  utsname names {};
  if (::uname(&names) != 0) return "unknown";
  return names.release;
}

float DeviceFacts::gmtOffset() const {
  if (m_settings.has("gmt_offset")) return std::strtof(m_settings.get("gmt_offset").c_str(), nullptr);
  const std::time_t now = std::time(nullptr);
  std::tm local {};
  if (!localtime_r(&now, &local)) return 0;
  return static_cast<float>(local.tm_gmtoff) / 3600.0f;
}

std::string DeviceFacts::diskSize(const char* key, bool free) const {
  if (m_settings.has(key)) return m_settings.get(key);
  struct statvfs info {};
  if (::statvfs(m_dataDir.c_str(), &info) != 0) return "0";
  const double blocks = static_cast<double>(free ? info.f_bavail : info.f_blocks);
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", blocks * static_cast<double>(info.f_frsize) / (1024.0 * 1024.0 * 1024.0));
  return text;
}

std::string DeviceFacts::fileSystemTotalSize() const {
  return diskSize("disk_total", false);
}

std::string DeviceFacts::fileSystemFreeSize() const {
  return diskSize("disk_free", true);
}

int DeviceFacts::systemMemory() const {
  if (m_settings.has("memory")) return std::atoi(m_settings.get("memory").c_str());
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGESIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

void DeviceFacts::publishUserDefaults() const {
  const struct {
    const char* setting;
    const char* userDefault;
  } keys[] = {{"android_id", "androidId"}, {"device_code", "androidDeviceCode"}, {"version_code", "androidVersionCode"}};
  CCUserDefault* defaults = CCUserDefault::sharedUserDefault();
  bool changed = false;
  for (const auto& key : keys) {
    if (!m_settings.has(key.setting)) continue;
    defaults->setStringForKey(key.userDefault, m_settings.get(key.setting));
    changed = true;
  }
  if (changed) defaults->flush();
}

std::string DeviceFacts::randomUuid() {
  std::random_device source;
  unsigned char bytes[16];
  for (unsigned char& byte : bytes) byte = static_cast<unsigned char>(source() & 0xff);
  bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);
  bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);
  char text[37];
  std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", bytes[0],
                bytes[1], bytes[2], bytes[3], bytes[4], bytes[5], bytes[6], bytes[7], bytes[8], bytes[9], bytes[10],
                bytes[11], bytes[12], bytes[13], bytes[14], bytes[15]);
  return text;
}

}  // namespace host
