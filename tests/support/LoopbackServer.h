// @file A real HTTP (or HTTPS) server on 127.0.0.1 for tests, answering scripted replies and logging what it got.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tests/support/LoopbackReply.h"
#include "tests/support/TestCertificateAuthority.h"

namespace testsupport {

// One request as the server received it.
struct LoopbackRequest {
  std::string method;
  // The path without the query.
  std::string path;
  // The request line's target: path and query as sent.
  std::string target;
  // The header lines exactly as they came, in order ("Name:Value" or "Name: Value").
  std::vector<std::string> headerLines;
  std::string body;

  // The value of the first header line with this name (any case), blanks around it
  // trimmed; empty when there is none.
  std::string header(const std::string& name) const;
  bool hasHeader(const std::string& name) const;
};

// Listens on 127.0.0.1 at a free port from construction to destruction, on threads of its
// own, one request per connection. For each request the reply is, in this order: the next
// reply queued for its path, the reply set for its path, the next reply queued for any path,
// the reply source's answer when a source is set, else the default reply (404). HTTPS uses a certificate authority generated for the server, whose
// certificate names `serverNames`.
class LoopbackServer {
 public:
  enum class Scheme { Http, Https };

  // `port` 0 takes a free port; another number listens there or not at all.
  explicit LoopbackServer(Scheme scheme = Scheme::Http, const std::string& serverNames = kLoopbackServerNames,
                          int port = 0);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool isRunning() const { return m_port > 0; }
  int port() const { return m_port; }
  // "http://127.0.0.1:<port>" or "https://...".
  std::string baseUrl() const;
  // baseUrl() + path ("/" added in front when missing).
  std::string url(const std::string& path) const;
  // The PEM file of the CA that signed the HTTPS certificate (empty for HTTP).
  std::string caCertificatePath() const;

  void setReply(const std::string& path, LoopbackReply reply);
  void queueReply(const std::string& path, LoopbackReply reply);
  void queueReply(LoopbackReply reply);
  void setDefaultReply(LoopbackReply reply);
  // Answers the requests that no scripted reply takes (a server fed from files); called on the
  // server's threads, outside its lock.
  using ReplySource = std::function<LoopbackReply(const LoopbackRequest& request)>;
  void setReplySource(ReplySource source);
  void clearReplies();

  std::vector<LoopbackRequest> requests() const;
  std::vector<LoopbackRequest> requestsTo(const std::string& path) const;
  // Requests received for the path (a dropped or slow one counts when it arrives).
  size_t sendCount(const std::string& path) const;
  size_t requestCount() const;
  // Waits until `count` requests have arrived in all; false when the time ran out first.
  bool waitForRequests(size_t count, std::chrono::milliseconds timeout) const;
  void clearLog();

  // Stops listening and cuts slow replies short; the destructor does it too.
  void stop();

 private:
  class Transport;
  friend class Transport;

  // Logs the request and picks its reply.
  LoopbackReply receive(LoopbackRequest request);
  // Waits out a slow reply; false when the server stopped first.
  bool waitDelay(double seconds);

  Scheme m_scheme;
  std::unique_ptr<TestCertificateAuthority> m_authority;
  std::unique_ptr<Transport> m_transport;
  int m_port { 0 };

  mutable std::mutex m_mutex;
  mutable std::condition_variable m_changed;
  bool m_stopping { false };
  std::map<std::string, std::deque<LoopbackReply>> m_queuedByPath;
  std::map<std::string, LoopbackReply> m_replyByPath;
  std::deque<LoopbackReply> m_queued;
  LoopbackReply m_defaultReply { LoopbackReply::error(404) };
  ReplySource m_source;
  std::vector<LoopbackRequest> m_log;
};

}  // namespace testsupport
