// @file One HTTP transfer through libcurl, on plain data so that it can run on any thread.
#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace engine {

// What is sent: a copy taken from the request on the GL thread.
struct HttpTransferRequest {
  enum class Method { Get, Post, Put, Delete };

  std::string url;
  Method method { Method::Get };
  std::vector<char> body;
  // Sent verbatim and in order.
  std::vector<std::string> headers;
};

// How it is sent. Peer and host verification are always on; the CA settings only choose
// which roots are trusted (neither set: the system bundle).
struct HttpTransferOptions {
  long connectTimeoutSeconds { 30 };
  // Bound on the whole transfer, from connecting to the last byte.
  long readTimeoutSeconds { 60 };
  std::string caBundleFile;
  std::string caDirectory;
};

struct HttpTransferResult {
  // A complete answer with a 2xx status.
  bool succeeded { false };
  // 0 when nothing answered.
  int responseCode { 0 };
  std::vector<char> body;
  std::vector<char> header;
  std::string error;
};

// Runs one transfer to its end; `cancel` turning true aborts it soon after.
class CurlTransfer {
 public:
  // Initialises libcurl once per process; call on the main thread before any transfer.
  static void initialiseLibrary();

  static HttpTransferResult perform(const HttpTransferRequest& request, const HttpTransferOptions& options,
                                    const std::atomic<bool>& cancel);
};

}  // namespace engine
