// @file Where the stand-in game server finds the answer to a request: a JSON file named after the request path and body, or a served file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/dev-server/ReplyFileName.h"

namespace devserver {

// One or more reply folders, searched in order; the first that holds a file answering a
// request answers it. A request path "/auth/user/" is answered by "<folder>/auth/user.json",
// or by one of its body-field variants "<folder>/auth/user@<field>=<value>....json"
// (ReplyFileName): within a folder the matching file asking for the most fields wins, among
// equals the name first in byte order. The master-table request ("/data/master/get/") is
// answered by "<folder>/data/master/get/<table>.json", the table being the first name of the
// body's "masterNameSet". A path under "/files/" is a served file, "<folder>/files/...", taken
// as it is (any extension, no body variants).
// Paths and table names come from the network: only letters, digits, "_", "-" and single "/"
// between them are taken ("." too in served file names, not at the start of one), and the
// file found must lie inside its folder once links are resolved, so nothing outside the
// folders is ever answered.
class ReplyFolders {
 public:
  // What a request finds: its file, no file, or a refusal (a name that could leave the
  // folders, or a file that lies outside its folder).
  struct Lookup {
    enum class Outcome { Found, Missing, Refused };
    Outcome outcome { Outcome::Missing };
    // The full path of the file found.
    std::string file;
  };

  explicit ReplyFolders(std::vector<std::string> folders);

  // The plain file that answers the request, relative to its folder ("auth/user.json"); nullopt
  // for a path or table name that is refused.
  static std::optional<std::string> replyFileOf(const std::string& path, const std::string& body);
  // Whether the path names a served file (its first name is "files").
  static bool isServedPath(const std::string& path);
  // The served file of such a path, relative to its folder ("files/list/a.zip"); nullopt for a
  // name that is refused.
  static std::optional<std::string> servedFileOf(const std::string& path);

  Lookup lookUp(const std::string& path, const std::string& body) const;
  // The full path of the file that answers, or nullopt.
  std::optional<std::string> find(const std::string& path, const std::string& body) const;

  static bool isSafeName(const std::string& name, bool slashes);
  static std::optional<std::string> masterTableOf(const std::string& body);

 private:
  // The file of the folder that answers the plain reply file `relative` for a body of these
  // fields; empty when the folder has none.
  static std::string chooseIn(const std::string& folder, const std::string& relative,
                              const ReplyFileName::BodyFields& fields);
  static Lookup checked(const std::string& folder, const std::string& file);

  std::vector<std::string> m_folders;
};

}  // namespace devserver
