// @file The daily support log: scrambled lines in one file per day and user, kept for support.
#pragma once

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// Files "Zelvoth_<yyyymmdd>_<user id>" in the folder "zelvothLog" under the writable path. Every
// line is combined byte by byte with a short key of our own (exclusive or, the key restarting
// for every line), so it is not plain text on the device; the same operation reads it back.
// Each write opens, writes and closes the file, so a crash loses at most the line being written.
class ZelvothContactLog {
 public:
  struct LogFileInfo {
    std::string name;
    std::string fullPath;
    std::time_t modified { 0 };
    std::filesystem::file_time_type writeTime {};
  };
  // The player's user id for the file name.
  using UserIdSource = std::function<std::string()>;

  static constexpr const char* kFolderName = "zelvothLog";
  static constexpr const char* kFilePrefix = "Zelvoth_";
  // Files kept at start-up (today's file then makes one more).
  static constexpr size_t kKeptFiles = 3;

  // Made on first use; making it prunes the folder to the newest files.
  static ZelvothContactLog* getInstance();
  static void releaseInstance();
  // Where the user id comes from; without one, the platform's stored credentials.
  static void setUserIdSource(UserIdSource source);

  void logWrite(const std::string& text);
  // The time block written before the log files are collected for support.
  void logWriteWithContactInfo();
  // The log files in the folder, in listing order.
  std::vector<LogFileInfo> getContactLogFileList();
  // Writes `line` and the contact block to today's log, then opens the support mail of the
  // stored user with every log file attached.
  void openContactWithLogs(const std::string& line);
  static std::string decrypted(const std::string& text, const std::string& key);
  static const std::string& logKey();

  void toDayLogFileOpen();
  void toDayLogWrite(const std::string& text);
  void toDayLogFileClose();
  void addLogInfoWithLogType(int /*type*/, const char* /*format*/, ...) {}
  void logReade() {}

  // The folder (ending in "/") and today's file name.
  static std::string folderPath();
  std::string todayFileName() const;

 private:
  ZelvothContactLog();
  ~ZelvothContactLog();

  void pruneOldFiles();
  static UserIdSource& userIdSource();
  static std::string storedUserId();

  static ZelvothContactLog* m_instancePtr;

  std::FILE* m_file { nullptr };
  std::vector<LogFileInfo> m_fileList;
};
