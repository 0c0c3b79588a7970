// @file The stand-in game server's answer to one request: the reply file's bytes, their content type, the server's own address filled in.
#pragma once

#include <string>

#include "tests/support/LoopbackReply.h"
#include "tools/dev-server/ReplyFolders.h"

namespace devserver {

// Answers requests from reply folders (ReplyFolders): a found file with 200, its content type
// by extension (application/octet-stream for one not known); a name or file that is refused
// with 403; no file with 404. In a text reply (JSON, HTML, plain text, XML, CSS, script) every
// "{{server}}" becomes the server's own address ("http://127.0.0.1:PORT"), so that a resource
// list can point back at the server's served files; other files go out byte for byte.
class ReplyServer {
 public:
  static constexpr const char* kAddressPlaceholder = "{{server}}";

  struct Answer {
    testsupport::LoopbackReply reply;
    // One line for the server's log: the path and what answered it, never the body.
    std::string logLine;
  };

  ReplyServer(ReplyFolders folders, std::string address);

  Answer answer(const std::string& path, const std::string& body) const;

  static std::string contentTypeOf(const std::string& file);
  static bool isText(const std::string& contentType);
  // The text with each placeholder replaced by the address.
  static std::string withAddress(const std::string& text, const std::string& address);
  // The path as it may be logged: bytes outside printable ASCII written as "%XX", so that a
  // path from the network cannot forge a line of the log.
  static std::string printable(const std::string& path);

 private:
  ReplyFolders m_folders;
  std::string m_address;
};

}  // namespace devserver
