// @file The daily support log: scrambled lines in one file per day and user.
#include "Classes/core/ZelvothContactLog.h"

#include <algorithm>
#include <filesystem>

#include "Classes/Work/MyUserWork.h"
#include "Classes/core/ZelvothTime.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"
#include "engine/platform/CCFileUtils.h"
#include "platform/OSPluginManager.h"

namespace {

// Keeps a support log in one folder, each line scrambled with a repeating key, and passes the
// files to the platform's contact screen. The first getInstance creates the folder and removes the
// oldest files. Writing goes through open, write and close, which share the one file handle
// m_file. Listing and pruning use the same folder scan, so they agree on what counts as a log
// file.
bool isDigitsOnly(const std::string& text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<ZelvothContactLog::LogFileInfo> listLogFiles(const std::string& folder) {
  std::vector<ZelvothContactLog::LogFileInfo> files;
  std::error_code error;
  // With the error code given, a folder that cannot be opened yields an empty list instead of an
  // exception. The order of the entries is not defined, so callers that need one must sort.
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    const std::string name = entry.path().filename().string();
    if (name.find(ZelvothContactLog::kFilePrefix) == std::string::npos) continue;
    ZelvothContactLog::LogFileInfo info;
    info.name = name;
    info.fullPath = entry.path().string();
    const auto written = std::filesystem::last_write_time(entry.path(), error);
    info.writeTime = written;
    // The file clock may count from another epoch than the system clock, so the file's age is
    // applied to the system's current time: written 60 seconds ago becomes now minus 60 seconds.
    // Sorting uses the exact writeTime instead.
    info.modified = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            written - std::filesystem::file_time_type::clock::now() + std::chrono::system_clock::now()));
    files.push_back(info);
  }
  return files;
}

}  // namespace

ZelvothContactLog* ZelvothContactLog::m_instancePtr = nullptr;

ZelvothContactLog* ZelvothContactLog::getInstance() {
  if (!m_instancePtr) m_instancePtr = new ZelvothContactLog();
  return m_instancePtr;
}

void ZelvothContactLog::releaseInstance() {
  // The destructor closes a file that is still open. A later getInstance starts afresh and prunes
  // again.
  delete m_instancePtr;
  m_instancePtr = nullptr;
}

ZelvothContactLog::UserIdSource& ZelvothContactLog::userIdSource() {
  static UserIdSource s_source;
  return s_source;
}

void ZelvothContactLog::setUserIdSource(UserIdSource source) { userIdSource() = std::move(source); }

std::string ZelvothContactLog::storedUserId() {
  const char* stored = OSPluginManager::getUserId();
  return stored ? stored : "";
}

ZelvothContactLog::ZelvothContactLog() {
  std::error_code error;
  // The folder has to exist before a log is opened, since fopen creates the file but no folders.
  std::filesystem::create_directories(folderPath(), error);
  pruneOldFiles();
}

ZelvothContactLog::~ZelvothContactLog() { toDayLogFileClose(); }

const std::string& ZelvothContactLog::logKey() {
  static const std::string s_key = "zvl";
  return s_key;
}

std::string ZelvothContactLog::folderPath() {
  return CCFileUtils::sharedFileUtils()->getWritablePath() + kFolderName + "/";
}

std::string ZelvothContactLog::todayFileName() const {
  std::string userId = userIdSource() ? userIdSource()() : storedUserId();
  // The id becomes part of a path: anything but digits is refused.
  if (!userId.empty() && !isDigitsOnly(userId)) {
    engine::errorLine("ZelvothContactLog: the user id is not a number; the log file goes without it");
    userId.clear();
  }
  // The day is taken in Japan time whenever a file is opened, so the first line opened after
  // midnight there starts a new file.
  const std::string day = ZelvothTime::getYearTimeFormatNotSlash(ZelvothTime::sharedTime()->getNowTimeJST());
  return kFilePrefix + day + "_" + userId;
}

void ZelvothContactLog::pruneOldFiles() {
  std::vector<LogFileInfo> files = listLogFiles(folderPath());
  std::stable_sort(files.begin(), files.end(),
                   [](const LogFileInfo& a, const LogFileInfo& b) { return a.writeTime < b.writeTime; });
  std::error_code error;
  // The oldest come first, so removal runs from the front until kKeptFiles are left; with two
  // files too many, indexes 0 and 1 go. A shorter list ends the loop at once.
  for (size_t index = 0; files.size() - index > kKeptFiles; ++index) {
    std::filesystem::remove(files[index].fullPath, error);
  }
}

std::string ZelvothContactLog::decrypted(const std::string& text, const std::string& key) {
  if (key.empty()) return text;
  std::string result = text;
  // XOR with the same key undoes itself, so this one function both scrambles and restores. The key
  // repeats from the start of the given text: with a three-byte key, index 4 uses key byte 1.
  for (size_t index = 0; index < result.size(); ++index) result[index] = static_cast<char>(result[index] ^ key[index % key.size()]);
  return result;
}

void ZelvothContactLog::toDayLogFileOpen() {
  if (m_file) return;
  // Plain append in binary: the scrambled bytes go to the file exactly as they are.
  const std::string path = folderPath() + todayFileName();
  m_file = std::fopen(path.c_str(), "ab");
  if (!m_file) engine::errorLine(engine::formatLine("ZelvothContactLog: cannot open %s", path.c_str()));
}

void ZelvothContactLog::toDayLogWrite(const std::string& text) {
  // After a failed open, lines are dropped without a further message.
  if (!m_file) return;
  // The line break is scrambled along with the text, and the key starts over with each call, so
  // restoring has to begin at the start of a line.
  const std::string line = decrypted(text + "\n", logKey());
  std::fwrite(line.data(), 1, line.size(), m_file);
}

void ZelvothContactLog::toDayLogFileClose() {
  if (!m_file) return;
  std::fclose(m_file);
  m_file = nullptr;
}

// Closing after each line hands it to the system at once. This also closes a file the caller had
// opened before.
void ZelvothContactLog::logWrite(const std::string& text) {
  toDayLogFileOpen();
  toDayLogWrite(text);
  toDayLogFileClose();
}

void ZelvothContactLog::logWriteWithContactInfo() {
  ZelvothTime* clock = ZelvothTime::sharedTime();
  toDayLogFileOpen();
  toDayLogWrite("--- " + ZelvothTime::getAPIFormat(clock->getNowTimeJST()) + " ( JST " + clock->getNowTime() + " )");
  // The file-system sizes, the network type, the downloaded resource versions and the saved
  // raid decks follow here once the platform manager, the resource records and the raid
  // feature can answer them.
  toDayLogFileClose();
}

std::vector<ZelvothContactLog::LogFileInfo> ZelvothContactLog::getContactLogFileList() {
  // The list is read anew on each call, and the member keeps a copy of the last result.
  m_fileList = listLogFiles(folderPath());
  return m_fileList;
}

void ZelvothContactLog::openContactWithLogs(const std::string& line) {
  // Both writes come before the listing, so today's file is closed and can be among those handed
  // over.
  logWrite(line);
  logWriteWithContactInfo();
  std::vector<std::string> paths;
  for (const LogFileInfo& file : getContactLogFileList()) paths.push_back(file.fullPath);
  std::vector<const char*> files;
  // The pointers refer to the strings in `paths`, so they are taken only once that vector is
  // complete; growing it later could move the strings and leave them dangling.
  for (const std::string& path : paths) files.push_back(path.c_str());
  OSPluginManager::openContact(Work::MyUserWork::getUserId(), files.data(), static_cast<int>(files.size()));
}
