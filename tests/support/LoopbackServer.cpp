// @file The loopback HTTP(S) test server, on cpp-httplib with a socket layer of its own that keeps the raw header lines.
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <openssl/ssl.h>

#include <cstdio>
#include <thread>

namespace testsupport {

namespace {

constexpr int kSocketTimeoutMs = 5000;

std::string trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return std::string();
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// The header lines of a request head (request line first, blank line last).
std::vector<std::string> headerLinesOf(const std::string& head) {
  std::vector<std::string> lines;
  // Starting at the first line break skips the request line. In "GET / HTTP/1.1\r\nHost:
  // a\r\n\r\n" the break is at 14, the line runs from 16 to 23, and the next break is found right
  // at 25, which is the blank line that ends the loop.
  size_t start = head.find("\r\n");
  while (start != std::string::npos) {
    start += 2;
    const size_t end = head.find("\r\n", start);
    if (end == std::string::npos || end == start) break;
    lines.push_back(head.substr(start, end - start));
    start = end;
  }
  return lines;
}

void addressOf(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_in address {};
  socklen_t length = sizeof(address);
  const int status = peer ? getpeername(socket, reinterpret_cast<sockaddr*>(&address), &length)
                          : getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length);
  // On failure ip and port keep the values the caller passed in.
  if (status != 0) return;
  char text[INET_ADDRSTRLEN] = {};
  inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text));
  ip = text;
  port = ntohs(address.sin_port);
}

// One accepted connection, plain or TLS. Keeps the bytes read until the head is taken, and
// can be told to drop the connection instead of answering.
class ConnectionStream : public httplib::Stream {
 public:
  ConnectionStream(int socket, SSL* ssl) : m_socket(socket), m_ssl(ssl) {}

  bool is_readable() const override {
    // Bytes that OpenSSL has already decrypted are invisible to poll, which could wait out the
    // timeout although data is ready.
    if (m_ssl && SSL_pending(m_ssl) > 0) return true;
    return waitFor(POLLIN);
  }
  bool is_writable() const override { return !m_dropped && waitFor(POLLOUT); }

  ssize_t read(char* ptr, size_t size) override {
    const ssize_t count = m_ssl ? SSL_read(m_ssl, ptr, static_cast<int>(size)) : ::recv(m_socket, ptr, size, 0);
    if (count > 0 && m_recording) m_head.append(ptr, static_cast<size_t>(count));
    // End of stream, timeout and error are all reported as -1.
    return count > 0 ? count : -1;
  }

  ssize_t write(const char* ptr, size_t size) override {
    // Failing here is what keeps a dropped reply off the wire: cpp-httplib still tries to write
    // its response.
    if (m_dropped) return -1;
    const ssize_t count =
        m_ssl ? SSL_write(m_ssl, ptr, static_cast<int>(size)) : ::send(m_socket, ptr, size, MSG_NOSIGNAL);
    return count > 0 ? count : -1;
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { addressOf(m_socket, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { addressOf(m_socket, false, ip, port); }
  socket_t socket() const override { return m_socket; }

  // The request line and header lines read so far; recording stops here.
  std::string takeHead() {
    // Later reads belong to the body and must not grow the recorded head.
    m_recording = false;
    return std::move(m_head);
  }
  void drop() { m_dropped = true; }
  bool dropped() const { return m_dropped; }

 private:
  bool waitFor(short events) const {
    pollfd descriptor { m_socket, events, 0 };
    // A timeout (0) and a poll error (-1) both count as not ready.
    return ::poll(&descriptor, 1, kSocketTimeoutMs) > 0;
  }

  // The stream owns neither the socket nor the SSL object; process_and_close_socket releases both
  // after serve returns.
  int m_socket;
  SSL* m_ssl;
  std::string m_head;
  bool m_recording { true };
  bool m_dropped { false };
};

// The connection being served on this thread, and the raw header lines of its request.
thread_local ConnectionStream* t_connection = nullptr;
// Filled in serve before the handler runs, and moved out by the handler.
thread_local std::vector<std::string> t_headerLines;

}  // namespace

// cpp-httplib's server with our own connection handling: one request per connection, the
// raw head kept, TLS done here so that both schemes share it.
class LoopbackServer::Transport : public httplib::Server {
 public:
  // Takes ownership of the context; null means plain HTTP.
  explicit Transport(SSL_CTX* context) : m_context(context) {}
  ~Transport() override {
    if (m_context) SSL_CTX_free(m_context);
  }

  // Closes the listening socket, which ends the accept loop whether or not it has started.
  void halt() {
    // The exchange lets one caller get the descriptor, so a second halt does not close it again.
    const socket_t listening = svr_sock_.exchange(INVALID_SOCKET);
    if (listening == INVALID_SOCKET) return;
    ::shutdown(listening, SHUT_RDWR);
    ::close(listening);
  }

  // Runs the accept loop. It must be joined before destruction, because destroying a joinable
  // std::thread terminates the process.
  std::thread thread;

 private:
  bool process_and_close_socket(socket_t socket) override {
    // 5000 / 1000 gives 5 seconds. These limits also cover the blocking handshake, which does not
    // go through ConnectionStream.
    timeval timeout { kSocketTimeoutMs / 1000, 0 };
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof(timeout));
    SSL* ssl = m_context ? SSL_new(m_context) : nullptr;
    bool served = false;
    if (!m_context) {
      served = serve(socket, nullptr);
    } else if (ssl && SSL_set_fd(ssl, socket) == 1 && SSL_accept(ssl) == 1) {
      // A client that does not trust the certificate gives up in the handshake above.
      served = serve(socket, ssl);
      SSL_shutdown(ssl);
    }
    // SSL_set_fd leaves the descriptor open when the SSL object is freed, so the socket is closed
    // separately below.
    if (ssl) SSL_free(ssl);
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
    return served;
  }

  bool serve(int socket, SSL* ssl) {
    ConnectionStream stream(socket, ssl);
    t_connection = &stream;
    bool closed = false;
    // Passing true asks cpp-httplib to close after this response, which keeps it to one request
    // per connection. The callback runs once the headers are parsed, before the handler.
    const bool served = process_request(stream, true, closed, [&stream](httplib::Request& request) {
      t_headerLines = headerLinesOf(stream.takeHead());
      // Bodies go out exactly as scripted: the server must not compress them on its own.
      request.headers.erase("Accept-Encoding");
    });
    // The stream is a local, so the pointer must not outlive this call on a reused worker thread.
    t_connection = nullptr;
    return served;
  }

  SSL_CTX* m_context;
};

std::string LoopbackRequest::header(const std::string& name) const {
  for (const std::string& line : headerLines) {
    const size_t colon = line.find(':');
    // The colon must sit right after the name: "Host" (4) does not match "Hostname: x", whose
    // colon is at 8. With repeated headers the first one wins.
    if (colon == std::string::npos || colon != name.size()) continue;
    if (strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) return trim(line.substr(colon + 1));
  }
  return std::string();
}

// Tells a header with a blank value from a missing one; header() returns an empty string for both.
bool LoopbackRequest::hasHeader(const std::string& name) const {
  for (const std::string& line : headerLines) {
    if (line.size() > name.size() && line[name.size()] == ':' &&
        strncasecmp(line.c_str(), name.c_str(), name.size()) == 0) {
      return true;
    }
  }
  return false;
}

LoopbackServer::LoopbackServer(Scheme scheme, const std::string& serverNames, int port) : m_scheme(scheme) {
  SSL_CTX* context = nullptr;
  if (scheme == Scheme::Https) {
    m_authority = std::make_unique<TestCertificateAuthority>(serverNames);
    context = SSL_CTX_new(TLS_server_method());
    if (!m_authority->isValid() || !context ||
        SSL_CTX_use_certificate_file(context, m_authority->serverCertificatePath().c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_use_PrivateKey_file(context, m_authority->serverKeyPath().c_str(), SSL_FILETYPE_PEM) != 1) {
      std::fprintf(stderr, "LoopbackServer: the TLS context cannot be set up\n");
      // No Transport owns the context yet, so it is freed here. The early return leaves
      // m_transport null, which stop() allows for.
      if (context) SSL_CTX_free(context);
      return;
    }
  }
  m_transport = std::make_unique<Transport>(context);
  auto handler = [this](const httplib::Request& request, httplib::Response& response) {
    LoopbackRequest received;
    received.method = request.method;
    received.path = request.path;
    received.target = request.target;
    received.headerLines = std::move(t_headerLines);
    received.body = request.body;
    LoopbackReply reply = receive(std::move(received));
    // A stop during the delay turns the reply into a drop, so shutdown need not wait for a slow
    // answer.
    if (reply.delaySeconds > 0 && !waitDelay(reply.delaySeconds)) reply.dropConnection = true;
    if (reply.dropConnection) {
      if (t_connection) t_connection->drop();
      return;
    }
    response.status = reply.status;
    for (const auto& [name, value] : reply.headers) response.set_header(name, value);
    response.set_content(reply.body, reply.contentType.c_str());
  };
  m_transport->Get(".*", handler);
  m_transport->Post(".*", handler);
  m_transport->Put(".*", handler);
  m_transport->Delete(".*", handler);
  // The socket listens from here on; connections made before the accept loop runs wait.
  m_port = port == 0 ? m_transport->bind_to_any_port("127.0.0.1")
                     : (m_transport->bind_to_port("127.0.0.1", port) ? port : 0);
  // Covers both failures: -1 from bind_to_any_port and the 0 chosen above for a fixed port.
  if (m_port <= 0) {
    std::fprintf(stderr, "LoopbackServer: no port to listen on\n");
    m_port = 0;
    return;
  }
  // The raw pointer stays valid because stop() joins the thread before the transport is destroyed.
  Transport* transport = m_transport.get();
  m_transport->thread = std::thread([transport] { transport->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
  stop();
}

// The order matters: delayed replies are woken first, then the listening socket is closed to end
// the accept loop, and only then is the thread joined. A repeated call finds no socket and no
// joinable thread.
void LoopbackServer::stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
  if (!m_transport) return;
  m_transport->halt();
  if (m_transport->thread.joinable()) m_transport->thread.join();
}

std::string LoopbackServer::baseUrl() const {
  return std::string(m_scheme == Scheme::Https ? "https" : "http") + "://127.0.0.1:" + std::to_string(m_port);
}

std::string LoopbackServer::url(const std::string& path) const {
  // url("a") and url("/a") give the same address, and an empty path gives the root.
  return baseUrl() + (path.empty() || path.front() != '/' ? "/" : "") + path;
}

std::string LoopbackServer::caCertificatePath() const {
  return m_authority ? m_authority->caCertificatePath() : std::string();
}

// A standing reply serves every request to the path until replaced or cleared, but queued replies
// for that path go first.
void LoopbackServer::setReply(const std::string& path, LoopbackReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_replyByPath[path] = std::move(reply);
}

void LoopbackServer::queueReply(const std::string& path, LoopbackReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_queuedByPath[path].push_back(std::move(reply));
}

// Used once, by the first request whose path has no reply of its own.
void LoopbackServer::queueReply(LoopbackReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_queued.push_back(std::move(reply));
}

void LoopbackServer::setDefaultReply(LoopbackReply reply) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_defaultReply = std::move(reply);
}

void LoopbackServer::setReplySource(ReplySource source) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_source = std::move(source);
}

void LoopbackServer::clearReplies() {
  // The reply source and the log are left as they are.
  std::lock_guard<std::mutex> lock(m_mutex);
  m_queuedByPath.clear();
  m_replyByPath.clear();
  m_queued.clear();
  m_defaultReply = LoopbackReply::error(404);
}

std::vector<LoopbackRequest> LoopbackServer::requests() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_log;
}

std::vector<LoopbackRequest> LoopbackServer::requestsTo(const std::string& path) const {
  std::lock_guard<std::mutex> lock(m_mutex);
  std::vector<LoopbackRequest> matching;
  for (const LoopbackRequest& request : m_log) {
    if (request.path == path) matching.push_back(request);
  }
  return matching;
}

size_t LoopbackServer::sendCount(const std::string& path) const {
  return requestsTo(path).size();
}

size_t LoopbackServer::requestCount() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_log.size();
}

bool LoopbackServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock<std::mutex> lock(m_mutex);
  // Counts from the last clearLog, and returns true at once if enough requests are already logged.
  return m_changed.wait_for(lock, timeout, [this, count] { return m_log.size() >= count; });
}

void LoopbackServer::clearLog() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_log.clear();
}

// Picks in this order: the path's queue, its standing reply, the general queue, the source, the
// default. Without a source, the default follows the general queue.
LoopbackReply LoopbackServer::receive(LoopbackRequest request) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const std::string path = request.path;
  const bool scripted = (m_queuedByPath.count(path) && !m_queuedByPath[path].empty()) || m_replyByPath.count(path) ||
                        !m_queued.empty();
  if (!scripted && m_source) {
    // The source runs on a copy and without the lock, so it may call this server's own methods;
    // the mutex is not recursive. The request is logged after it returns, so a source calling
    // requestCount() on the first request sees 0.
    ReplySource source = m_source;
    lock.unlock();
    LoopbackReply reply = source(request);
    lock.lock();
    m_log.push_back(std::move(request));
    m_changed.notify_all();
    return reply;
  }
  m_log.push_back(std::move(request));
  m_changed.notify_all();
  auto queued = m_queuedByPath.find(path);
  // A used-up queue stays in the map, so the emptiness check lets the path fall through to its
  // standing reply.
  if (queued != m_queuedByPath.end() && !queued->second.empty()) {
    LoopbackReply reply = std::move(queued->second.front());
    queued->second.pop_front();
    return reply;
  }
  auto standing = m_replyByPath.find(path);
  if (standing != m_replyByPath.end()) return standing->second;
  if (!m_queued.empty()) {
    LoopbackReply reply = std::move(m_queued.front());
    m_queued.pop_front();
    return reply;
  }
  return m_defaultReply;
}

bool LoopbackServer::waitDelay(double seconds) {
  std::unique_lock<std::mutex> lock(m_mutex);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // Newly logged requests also notify m_changed; the predicate sends the wait back to the same
  // deadline. The result is true when the full delay passed and false when the server is stopping.
  return !m_changed.wait_until(lock, deadline, [this] { return m_stopping; });
}

}  // namespace testsupport
