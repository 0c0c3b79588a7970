// @file Request paths, bodies and master-table names to reply files, refusing anything that could leave the folders.
#include "tools/dev-server/ReplyFolders.h"

#include <cjson/cJSON.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

namespace devserver {

namespace {

// Maps a request to one regular file in an ordered list of folders. lookUp first splits served
// paths from reply paths; servedFileOf or replyFileOf then turns the request into a relative name,
// or refuses it before the disk is touched. Served files are taken by exact name, while reply
// files go through chooseIn, which scans one directory for the variant that fits the body best.
// Either way the first folder with a candidate decides, and checked has the last word on where
// that file really lies.
constexpr const char* kMasterPath = "data/master/get";
constexpr const char* kServedPrefix = "/files/";
constexpr const char* kServedFolder = "files";
constexpr size_t kLongestName = 200;

bool isFile(const std::string& path) {
  struct stat status {};
  return ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// An empty folder adds no slash, so the result stays relative instead of starting at the root.
std::string joined(const std::string& folder, const std::string& relative) {
  return folder + (folder.empty() || folder.back() == '/' ? "" : "/") + relative;
}

// One name of a served file's path: name characters and ".", not starting with "." (so never
// "." or "..", nor a hidden file).
bool isServedName(const std::string& name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    if (!ReplyFileName::isNameCharacter(c) && c != '.') return false;
  }
  return true;
}

// Whether `file`, links resolved, lies inside `folder`.
bool isInside(const std::string& folder, const std::string& file) {
  std::error_code error;
  const std::filesystem::path root = std::filesystem::canonical(folder, error);
  if (error) return false;
  const std::filesystem::path target = std::filesystem::canonical(file, error);
  if (error) return false;
  // The closing slash makes the prefix end at a whole name: with root "/srv/replies", a target
  // "/srv/replies-old/a.json" does not count as inside.
  const std::string rootText = root.string() + (root.string().back() == '/' ? "" : "/");
  return target.string().compare(0, rootText.size(), rootText) == 0;
}

}  // namespace

ReplyFolders::ReplyFolders(std::vector<std::string> folders) : m_folders(std::move(folders)) {}

bool ReplyFolders::isSafeName(const std::string& name, bool slashes) {
  if (name.empty() || name.size() > kLongestName) return false;
  // Starting as if a slash came before lets one test refuse both a leading and a doubled slash;
  // the final return refuses a trailing one and relies on the same variable.
  char previous = '/';
  for (char c : name) {
    if (c == '/') {
      if (!slashes || previous == '/') return false;
    } else if (!ReplyFileName::isNameCharacter(c)) {
      return false;
    }
    previous = c;
  }
  return previous != '/';
}

// The name comes back unchecked, so a caller must pass it through isSafeName before building a
// path from it.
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
  // Outer slashes are trimmed before the check: "/auth/user/" has begin 1 and end 9, giving the 9
  // characters "auth/user". A path of slashes alone has nothing left and is refused.
  const std::string name = path.substr(begin, end - begin + 1);
  if (!isSafeName(name, true)) return std::nullopt;
  if (name != kMasterPath) return name + ".json";
  const std::optional<std::string> table = masterTableOf(body);
  // Slashes are not allowed here, so a table name cannot reach into a subdirectory.
  if (!table || !isSafeName(*table, false)) return std::nullopt;
  return name + "/" + *table + ".json";
}

bool ReplyFolders::isServedPath(const std::string& path) {
  const std::string prefix = kServedPrefix;
  // The second test accepts "/files" without its closing slash; servedFileOf then refuses it for
  // its empty name instead of it being looked up as a reply file.
  return path.compare(0, prefix.size(), prefix) == 0 || path + "/" == prefix;
}

std::optional<std::string> ReplyFolders::servedFileOf(const std::string& path) {
  const std::string prefix = kServedPrefix;
  if (!isServedPath(path) || path.size() > prefix.size() + kLongestName) return std::nullopt;
  // "/files" is one character shorter than the prefix, and substr throws when it starts past the
  // end, so the start is capped at the path's length.
  const std::string relative = path.substr(std::min(path.size(), prefix.size()));
  // Each name between the "/" is checked; an empty one (a doubled, leading or trailing "/") is
  // refused, so the rest can never be an absolute path.
  for (size_t start = 0;;) {
    const size_t slash = relative.find('/', start);
    if (!isServedName(relative.substr(start, slash == std::string::npos ? slash : slash - start))) return std::nullopt;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return std::string(kServedFolder) + "/" + relative;
}

std::string ReplyFolders::chooseIn(const std::string& folder, const std::string& relative,
                                   const ReplyFileName::BodyFields& fields) {
  const size_t slash = relative.rfind('/');
  const std::string directory = slash == std::string::npos ? std::string() : relative.substr(0, slash + 1);
  // The plain name is parsed the same way as the directory entries, so only stems are compared:
  // "user.json" and "user@a=1.json" both have the stem "user".
  const std::optional<ReplyFileName> plain = ReplyFileName::parse(relative.substr(directory.size()));
  if (!plain) return std::string();
  std::error_code error;
  std::filesystem::directory_iterator entries(joined(folder, directory), error);
  // A directory that is missing or cannot be opened counts as no answer, and lookUp goes on to the
  // next folder.
  if (error) return std::string();
  std::string best;
  size_t bestFields = 0;
  for (const std::filesystem::directory_entry& entry : entries) {
    const std::string name = entry.path().filename().string();
    const std::optional<ReplyFileName> parsed = ReplyFileName::parse(name);
    if (!parsed || parsed->stem() != plain->stem() || !parsed->matches(fields)) continue;
    const std::string file = joined(folder, directory + name);
    if (!isFile(file)) continue;
    const size_t count = parsed->fields().size();
    // Directory order is unspecified, so ties need a fixed rule. All candidates share the same
    // directory prefix, so comparing full paths compares the names. For the body {"a":1},
    // "user@a=1.json" with one field beats "user.json" with none.
    const bool better = best.empty() || count > bestFields || (count == bestFields && file < best);
    if (!better) continue;
    best = file;
    bestFields = count;
  }
  return best;
}

ReplyFolders::Lookup ReplyFolders::checked(const std::string& folder, const std::string& file) {
  // isFile follows links, so a link to a file elsewhere gets this far. It ends the search as
  // Refused; later folders are not tried.
  if (!isInside(folder, file)) return { Lookup::Outcome::Refused, std::string() };
  return { Lookup::Outcome::Found, file };
}

ReplyFolders::Lookup ReplyFolders::lookUp(const std::string& path, const std::string& body) const {
  if (isServedPath(path)) {
    const std::optional<std::string> relative = servedFileOf(path);
    if (!relative) return { Lookup::Outcome::Refused, std::string() };
    for (const std::string& folder : m_folders) {
      const std::string file = joined(folder, *relative);
      if (isFile(file)) return checked(folder, file);
    }
    return {};
  }
  const std::optional<std::string> relative = replyFileOf(path, body);
  if (!relative) return { Lookup::Outcome::Refused, std::string() };
  const ReplyFileName::BodyFields fields = ReplyFileName::fieldsOf(body);
  for (const std::string& folder : m_folders) {
    const std::string file = chooseIn(folder, *relative, fields);
    if (!file.empty()) return checked(folder, file);
  }
  return {};
}

std::optional<std::string> ReplyFolders::find(const std::string& path, const std::string& body) const {
  Lookup lookup = lookUp(path, body);
  if (lookup.outcome != Lookup::Outcome::Found) return std::nullopt;
  // The file is a member of a local, which a return does not move by itself.
  return std::move(lookup.file);
}

}  // namespace devserver
