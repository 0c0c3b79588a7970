// @file Where the stand-in game server finds the answer to a request: a JSON file named after the request path.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace devserver {

// One or more reply folders, searched in order; the first that holds a request's file answers
// it. A request path "/auth/user/" is answered by "<folder>/auth/user.json"; the master-table
// request ("/data/master/get/") by "<folder>/data/master/get/<table>.json", the table being the
// first name of the body's "masterNameSet". Paths and table names come from the network: only
// letters, digits, "_", "-" and single "/" between them are taken, so a name can never leave
// the folders.
class ReplyFolders {
 public:
  explicit ReplyFolders(std::vector<std::string> folders);

  // The file that answers the request, relative to its folder ("auth/user.json"); nullopt for
  // a path or table name that is refused.
  static std::optional<std::string> replyFileOf(const std::string& path, const std::string& body);
  // The full path of the existing file that answers, or nullopt.
  std::optional<std::string> find(const std::string& path, const std::string& body) const;

  static bool isSafeName(const std::string& name, bool slashes);
  static std::optional<std::string> masterTableOf(const std::string& body);

 private:
  std::vector<std::string> m_folders;
};

}  // namespace devserver
