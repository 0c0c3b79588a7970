// @file Reply files to HTTP answers: content types by extension, the address placeholder, the log line.
#include "tools/dev-server/ReplyServer.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <utility>

namespace devserver {

namespace {

// Turns a request into a reply and a log line. answer asks the folders for a file, reads it whole
// and derives the content type from its extension; that type alone decides whether the address
// placeholder is replaced or the bytes go out untouched. A refusal, a missing file and an
// unreadable one each get their own log text, though the last two share status 404. Nothing is
// cached, so an edited reply file takes effect on the next request.
struct ContentType {
  const char* extension;
  const char* type;
};

constexpr ContentType kContentTypes[] = {
  { ".json", "application/json" },
  { ".html", "text/html; charset=utf-8" },
  { ".htm", "text/html; charset=utf-8" },
  { ".txt", "text/plain; charset=utf-8" },
  { ".css", "text/css" },
  { ".js", "application/javascript" },
  { ".xml", "application/xml" },
  { ".plist", "application/xml" },
  { ".png", "image/png" },
  { ".jpg", "image/jpeg" },
  { ".jpeg", "image/jpeg" },
  { ".gif", "image/gif" },
  { ".webp", "image/webp" },
  { ".zip", "application/zip" },
  { ".mp4", "video/mp4" },
  { ".mp3", "audio/mpeg" },
  { ".ogg", "audio/ogg" },
  { ".wav", "audio/wav" },
};
constexpr const char* kBinaryType = "application/octet-stream";

// Matched as prefixes, so "text/" covers the types that carry a charset. A new text type in the
// table above needs a prefix here to have its placeholders replaced.
constexpr const char* kTextTypes[] = { "text/", "application/json", "application/javascript", "application/xml" };

std::optional<std::string> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // An empty file gives an empty string, not nullopt, so it still counts as found.
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

}  // namespace

ReplyServer::ReplyServer(ReplyFolders folders, std::string address)
    : m_folders(std::move(folders)), m_address(std::move(address)) {}

std::string ReplyServer::contentTypeOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  const size_t dot = file.rfind('.');
  // A dot before the last slash belongs to a folder name: "v1.2/readme" has no extension and gets
  // the binary type.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return kBinaryType;
  std::string extension = file.substr(dot);
  // The table is lower case, so ".PNG" is lowered first; only ASCII letters change, whatever the
  // locale.
  for (char& c : extension) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  for (const ContentType& known : kContentTypes) {
    if (extension == known.extension) return known.type;
  }
  return kBinaryType;
}

bool ReplyServer::isText(const std::string& contentType) {
  for (const char* prefix : kTextTypes) {
    if (contentType.compare(0, std::char_traits<char>::length(prefix), prefix) == 0) return true;
  }
  return false;
}

std::string ReplyServer::withAddress(const std::string& text, const std::string& address) {
  const std::string placeholder = kAddressPlaceholder;
  std::string replaced;
  size_t start = 0;
  for (size_t found = text.find(placeholder); found != std::string::npos; found = text.find(placeholder, start)) {
    replaced.append(text, start, found - start).append(address);
    // The search resumes after the placeholder, so inserted text is never scanned again. In
    // "a{{server}}/b" it is found at 1 and is 10 long, so start becomes 11 and "/b" is appended at
    // the end.
    start = found + placeholder.size();
  }
  return replaced.append(text, start, std::string::npos);
}

std::string ReplyServer::printable(const std::string& path) {
  std::string text;
  for (char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    // "%" is escaped too, which keeps the log unambiguous: a raw newline shows as "%0A", while
    // those three characters sent literally show as "%250A".
    if (byte >= 0x20 && byte < 0x7f && byte != '%') {
      text += c;
      continue;
    }
    // Room for "%", two hex digits and the closing null.
    char escaped[4];
    std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
    text += escaped;
  }
  return text;
}

ReplyServer::Answer ReplyServer::answer(const std::string& path, const std::string& body) const {
  // Only the printable form of the path goes into the log; the lookup uses the path as it came.
  const std::string logged = printable(path) + " -> ";
  const ReplyFolders::Lookup lookup = m_folders.lookUp(path, body);
  if (lookup.outcome == ReplyFolders::Lookup::Outcome::Refused) {
    return { testsupport::LoopbackReply::error(403), logged + "(refused) 403" };
  }
  const std::optional<std::string> bytes =
      lookup.outcome == ReplyFolders::Lookup::Outcome::Found ? readFile(lookup.file) : std::nullopt;
  if (!bytes) {
    const char* why = lookup.outcome == ReplyFolders::Lookup::Outcome::Found ? "(unreadable) 404" : "(no reply file) 404";
    return { testsupport::LoopbackReply::error(404), logged + why };
  }
  const std::string type = contentTypeOf(lookup.file);
  testsupport::LoopbackReply reply = testsupport::LoopbackReply::file(isText(type) ? withAddress(*bytes, m_address) : *bytes, type);
  return { std::move(reply), logged + lookup.file };
}

}  // namespace devserver
