// @file The user-defaults store: named settings kept in one file under the writable path.
#pragma once

#include <map>
#include <mutex>
#include <string>

// Values are kept as text, so a key written as one kind reads as another the way the
// engine's own store does ("true" is the only true boolean). Setters change memory;
// flush() writes the file (atomically), and so does purging the store.
// This is a plain, unencrypted file: never put credentials or other secrets in it.
class CCUserDefault {
 public:
  static CCUserDefault* sharedUserDefault();
  // Writes pending changes and drops the instance; the next access reads the file again.
  static void purgeSharedUserDefault();
  // The store's file: the writable path followed by "UserDefault.xml".
  static std::string getXMLFilePath();
  static bool isXMLFileExist();

  ~CCUserDefault();

  // A missing key yields the default (false, 0, 0.0 or "" when none is given).
  bool getBoolForKey(const std::string& key, bool defaultValue = false);
  int getIntegerForKey(const std::string& key, int defaultValue = 0);
  float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
  double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
  std::string getStringForKey(const std::string& key, const std::string& defaultValue = std::string());

  void setBoolForKey(const std::string& key, bool value);
  void setIntegerForKey(const std::string& key, int value);
  void setFloatForKey(const std::string& key, float value);
  void setDoubleForKey(const std::string& key, double value);
  void setStringForKey(const std::string& key, const std::string& value);

  // Writes the store to its file when anything changed since the last write.
  void flush();

 private:
  explicit CCUserDefault(std::string filePath);
  void load();
  bool lookUp(const std::string& key, std::string& text);
  void store(const std::string& key, std::string text);

  std::mutex m_mutex;
  std::string m_filePath;
  std::map<std::string, std::string> m_values;
  bool m_dirty { false };
};
