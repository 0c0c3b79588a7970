// @file One scripted answer of the loopback HTTP server: status, body, headers, and how it misbehaves.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct LoopbackReply {
  int status { 200 };
  std::string body;
  std::string contentType { "application/json" };
  // Extra response headers, e.g. {"Content-Encoding", "gzip"}.
  std::vector<std::pair<std::string, std::string>> headers;
  // The server waits this long before answering (a slow server); 0 answers at once.
  double delaySeconds { 0 };
  // The server closes the connection without sending a byte.
  bool dropConnection { false };

  static LoopbackReply json(const std::string& text);
  static LoopbackReply html(const std::string& text);
  // The text gzip-compressed, marked "Content-Encoding: gzip".
  static LoopbackReply gzip(const std::string& text, const std::string& contentType = "application/json");
  // The first half of the text's gzip stream, marked as gzip; a complete HTTP answer.
  static LoopbackReply truncatedGzip(const std::string& text);
  // A body that starts like JSON and breaks off.
  static LoopbackReply badJson();
  static LoopbackReply dropped();
  // `reply` sent after `seconds`.
  static LoopbackReply slow(double seconds, LoopbackReply reply);
  // An error status (404, 500, 503, ...) with a small HTML body unless one is given.
  static LoopbackReply error(int status, const std::string& body = std::string());
  // Bytes as a file download.
  static LoopbackReply file(const std::string& bytes, const std::string& contentType = "application/octet-stream");
  static LoopbackReply zip(const std::string& bytes);

  // Gzip (RFC 1952) compression of the bytes, with zlib.
  static std::string gzipBytes(const std::string& bytes);
};

}  // namespace testsupport
