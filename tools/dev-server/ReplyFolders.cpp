// @file Request paths and master-table names to reply files, refusing anything that could leave the folders.
#include "tools/dev-server/ReplyFolders.h"

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <memory>

namespace devserver {

namespace {

constexpr const char* kMasterPath = "data/master/get";

bool isNameCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

}  // namespace

ReplyFolders::ReplyFolders(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

bool ReplyFolders::isSafeName(const std::string& name, bool slashes) {
  if (name.empty() || name.size() > 200) return false;
  char previous = '/';
  for (char c : name) {
    if (c == '/') {
      if (!slashes || previous == '/') return false;
    } else if (!isNameCharacter(c)) {
      return false;
    }
    previous = c;
  }
  return previous != '/';
}

std::optional<std::string> ReplyFolders::masterTableOf(const std::string& body) {
  std::unique_ptr<cJSON, decltype(&cJSON_Delete)> json(cJSON_Parse(body.c_str()), &cJSON_Delete);
  if (!json) return std::nullopt;
  const cJSON* names = cJSON_GetObjectItemCaseSensitive(json.get(), "masterNameSet");
  const cJSON* first = cJSON_IsArray(names) ? cJSON_GetArrayItem(names, 0) : nullptr;
  if (!cJSON_IsString(first) || !first->valuestring) return std::nullopt;
  return std::string(first->valuestring);
}

std::optional<std::string> ReplyFolders::replyFileOf(const std::string& path, const std::string& body) {
  size_t begin = path.find_first_not_of('/');
  size_t end = path.find_last_not_of('/');
  if (begin == std::string::npos) return std::nullopt;
  const std::string name = path.substr(begin, end - begin + 1);
  if (!isSafeName(name, true)) return std::nullopt;
  if (name != kMasterPath) return name + ".json";
  const std::optional<std::string> table = masterTableOf(body);
  if (!table || !isSafeName(*table, false)) return std::nullopt;
  return name + "/" + *table + ".json";
}

std::optional<std::string> ReplyFolders::find(const std::string& path, const std::string& body) const {
  const std::optional<std::string> relative = replyFileOf(path, body);
  if (!relative) return std::nullopt;
  for (const std::string& folder : m_folders) {
    const std::string file = folder + (folder.empty() || folder.back() == '/' ? "" : "/") + *relative;
    if (isFile(file)) return file;
  }
  return std::nullopt;
}

}  // namespace devserver
