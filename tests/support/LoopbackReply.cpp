// @file Scripted answers of the loopback HTTP server.
#include "tests/support/LoopbackReply.h"

#include <zlib.h>

#include <stdexcept>

namespace testsupport {

// Builds scripted answers as plain values. A factory starts from the default reply (status 200,
// JSON content type), from another factory's result or from the reply passed in, and changes the
// fields its case needs. Compression happens once, in gzipBytes, and the truncated variant cuts
// its result. Nothing is sent here: a delay or a dropped connection is only recorded for the
// server to act on.
LoopbackReply LoopbackReply::json(const std::string& text) {
  LoopbackReply reply;
  reply.body = text;
  return reply;
}

LoopbackReply LoopbackReply::html(const std::string& text) {
  LoopbackReply reply;
  reply.body = text;
  reply.contentType = "text/html; charset=UTF-8";
  return reply;
}

LoopbackReply LoopbackReply::gzip(const std::string& text, const std::string& contentType) {
  LoopbackReply reply;
  reply.body = gzipBytes(text);
  reply.contentType = contentType;
  reply.headers.emplace_back("Content-Encoding", "gzip");
  return reply;
}

LoopbackReply LoopbackReply::truncatedGzip(const std::string& text) {
  LoopbackReply reply = gzip(text);
  reply.body.resize(reply.body.size() / 2);
  return reply;
}

LoopbackReply LoopbackReply::badJson() {
  return json("{\"resultCode\": 0, \"data\": {\"name\": \"");
}

LoopbackReply LoopbackReply::dropped() {
  LoopbackReply reply;
  reply.dropConnection = true;
  return reply;
}

LoopbackReply LoopbackReply::slow(double seconds, LoopbackReply reply) {
  reply.delaySeconds = seconds;
  return reply;
}

LoopbackReply LoopbackReply::error(int status, const std::string& body) {
  // An empty body is replaced, so error(404) carries "<html><body>error 404</body></html>".
  LoopbackReply reply = html(body.empty() ? "<html><body>error " + std::to_string(status) + "</body></html>" : body);
  reply.status = status;
  return reply;
}

LoopbackReply LoopbackReply::file(const std::string& bytes, const std::string& contentType) {
  LoopbackReply reply;
  reply.body = bytes;
  reply.contentType = contentType;
  return reply;
}

LoopbackReply LoopbackReply::zip(const std::string& bytes) {
  return file(bytes, "application/zip");
}

std::string LoopbackReply::gzipBytes(const std::string& bytes) {
  z_stream stream {};
  // 15 window bits + 16: a gzip header and trailer instead of zlib's.
  if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("deflateInit2 failed");
  }
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(&out[0]);
  stream.avail_out = static_cast<uInt>(out.size());
  // The buffer holds at least deflateBound bytes, so one Z_FINISH call can take the whole input; a
  // status other than Z_STREAM_END means the stream is incomplete.
  const int status = deflate(&stream, Z_FINISH);
  // Frees zlib's state before the status check, so the throw below does not leak it; total_out
  // stays readable in the struct.
  deflateEnd(&stream);
  if (status != Z_STREAM_END) throw std::runtime_error("deflate failed");
  out.resize(stream.total_out);
  return out;
}

}  // namespace testsupport
