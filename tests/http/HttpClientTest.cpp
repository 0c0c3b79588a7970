// @file The asynchronous HTTP client against a real loopback server: what goes out, what comes back, and when.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/CCLog.h"
#include "engine/platform/BackgroundWork.h"
#include "engine/platform/http/CCHttpClient.h"
#include "tests/http/HttpTestSupport.h"
#include "tests/support/FrameStepper.h"

namespace {

using httptest::Captured;
using httptest::HttpTest;
using httptest::makeRequest;
using testsupport::LoopbackReply;
using testsupport::advanceFrames;

// A port on 127.0.0.1 that is bound but never listens: connecting to it is refused.
class ClosedPort {
 public:
  // Port 0 lets the system pick a free port, and getsockname reads back which one it was. The
  // number is turned from network to host byte order before it goes into a URL.
  ClosedPort() {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    socklen_t length = sizeof(address);
    ::getsockname(m_socket, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);
  }
  // The socket stays open as long as the object lives, so no other program can take the port and
  // answer on it. Keep the object alive until the transfer is over.
  ~ClosedPort() { ::close(m_socket); }
  int port() const { return m_port; }

 private:
  int m_socket { -1 };
  int m_port { 0 };
};

// Receives completions through the selector; counts them.
class Receiver : public CCObject {
 public:
  void onResponse(CCHttpClient* client, CCHttpResponse* response) {
    ++calls;
    lastClient = client;
    // The tag and the code are copied here because the receiver takes no reference to the
    // response.
    lastTag = response->getHttpRequest()->getTag();
    lastCode = response->getResponseCode();
  }
  int calls { 0 };
  CCHttpClient* lastClient { nullptr };
  std::string lastTag;
  int lastCode { 0 };
};

// The lines of `all` that are in `wanted`, in the order they came.
std::vector<std::string> onlyThese(const std::vector<std::string>& all, const std::vector<std::string>& wanted) {
  std::vector<std::string> found;
  for (const std::string& line : all) {
    // Lines that curl adds itself, such as Host, drop out here. A wanted line that arrives twice
    // is kept twice, so a comparison with the wanted list also catches duplicates.
    if (std::find(wanted.begin(), wanted.end(), line) != wanted.end()) found.push_back(line);
  }
  return found;
}

// Takes the base fixture's default scheme, plain http.
class HttpClientTest : public HttpTest {};

TEST_F(HttpClientTest, HeaderLinesGoOutVerbatimAndInOrderWithThePostBody) {
  m_server.setReply("/api/user/entry/", LoopbackReply::json("{}"));
  // Spacing differs on purpose between the lines, since they must arrive unchanged. X-Empty is the
  // hard one: curl by itself takes a header with nothing after its colon as an order to leave that
  // header out.
  const std::vector<std::string> headers = {
    "Content-Type:application/json",
    "Accept-Encoding:gzip",
    "X-Accept-Timezone:+09:00",
    "User-Agent:Game/1.0/desktop test",
    "X-Spaced: kept as given",
    "X-Empty:",
  };
  // Large enough that curl would otherwise ask for "100 Continue" first.
  const std::string body = std::string("{\"userId\":12}\0tail", 18) + std::string(2 * 1024 * 1024, 'x');
  Captured captured;
  CCHttpRequest* request = makeRequest(m_server.url("/api/user/entry/"), captured, CCHttpRequest::kHttpPost);
  request->setHeaders(headers);
  request->setRequestData(body.data(), body.size());

  sendAndDeliver(request);

  ASSERT_EQ(1u, m_server.requestCount());
  const testsupport::LoopbackRequest received = m_server.requests().front();
  EXPECT_EQ("POST", received.method);
  EXPECT_EQ("/api/user/entry/", received.path);
  // Only the test's own lines are compared, in order, so headers added by curl do not disturb the
  // check.
  EXPECT_EQ(headers, onlyThese(received.headerLines, headers));
  // A plain comparison prints just the size on failure, where EXPECT_EQ would print two megabytes.
  EXPECT_TRUE(body == received.body) << received.body.size() << " bytes arrived";
  EXPECT_EQ(std::to_string(body.size()), received.header("Content-Length"));
  // The client adds nothing that would change what the server is asked for.
  EXPECT_FALSE(received.hasHeader("Expect"));
  // curl gives a POST a form content type unless it is told otherwise. onlyThese would filter out
  // such an extra line, so it is counted here by its prefix.
  EXPECT_EQ(1, std::count_if(received.headerLines.begin(), received.headerLines.end(),
                             [](const std::string& line) { return line.rfind("Content-Type", 0) == 0; }));
}

TEST_F(HttpClientTest, EachMethodArrivesWithItsBody) {
  struct Case {
    CCHttpRequest::HttpRequestType type;
    const char* method;
    const char* body;
  };
  // The empty POST must still arrive as a POST, and the DELETE must keep its method without a
  // body.
  const Case cases[] = {
    { CCHttpRequest::kHttpGet, "GET", "" },
    { CCHttpRequest::kHttpPost, "POST", "posted" },
    { CCHttpRequest::kHttpPost, "POST", "" },
    { CCHttpRequest::kHttpPut, "PUT", "put body" },
    { CCHttpRequest::kHttpDelete, "DELETE", "" },
  };
  m_server.setReply("/m", LoopbackReply::json("{}"));
  for (const Case& one : cases) {
    SCOPED_TRACE(std::string(one.method) + " \"" + one.body + "\"");
    // The log is emptied for each case, so that a count of one and front() refer to this case's
    // request.
    m_server.clearLog();
    Captured captured;
    CCHttpRequest* request = makeRequest(m_server.url("/m"), captured, one.type);
    request->setRequestData(one.body, std::char_traits<char>::length(one.body));
    sendAndDeliver(request);
    ASSERT_EQ(1u, m_server.requestCount());
    EXPECT_EQ(one.method, m_server.requests().front().method);
    EXPECT_EQ(one.body, m_server.requests().front().body);
    EXPECT_TRUE(captured.succeed);
  }
}

TEST_F(HttpClientTest, CompletionRunsOnTheFrameThreadInTheNextFrameOnly) {
  m_server.setReply("/frame", LoopbackReply::json("{\"ok\":1}"));
  Captured captured;
  CCHttpRequest* request = makeRequest(m_server.url("/frame"), captured);
  request->setTag("frame-tag");
  client()->send(request);

  // Idle means that the transfer is over, not that the completion has run. The completion stays
  // queued until a frame delivers it.
  ASSERT_TRUE(client()->waitForIdle(httptest::kTransferBound));
  EXPECT_EQ(0, captured.calls) << "the finished transfer waits for a frame";

  advanceFrames(1);
  EXPECT_EQ(1, captured.calls);
  // The completion stored the id of the thread it ran on. It matches the test's thread, so it ran
  // inside advanceFrames and not on a transfer thread.
  EXPECT_EQ(std::this_thread::get_id(), captured.thread);
  EXPECT_EQ("frame-tag", captured.tag);
  EXPECT_EQ(200, captured.code);
  EXPECT_EQ("{\"ok\":1}", captured.data);

  // Further frames find the queue empty.
  advanceFrames(3);
  EXPECT_EQ(1, captured.calls) << "a completion runs once";
}

TEST_F(HttpClientTest, DispatchResponsesNowDeliversWithoutAFrame) {
  m_server.setReply("/now", LoopbackReply::json("{}"));
  Captured captured;
  client()->send(makeRequest(m_server.url("/now"), captured));
  ASSERT_TRUE(client()->waitForIdle(httptest::kTransferBound));
  // Takes the place of the frame: the completion runs inside this call, on the calling thread.
  client()->dispatchResponsesNow();
  EXPECT_EQ(1, captured.calls);
  EXPECT_EQ(std::this_thread::get_id(), captured.thread);
}

// The client keeps the request, and the selector's target, alive until the completion.
TEST_F(HttpClientTest, RequestAndTargetAreHeldUntilTheCompletion) {
  m_server.setReply("/held", LoopbackReply::json("{}"));
  auto* receiver = new Receiver();
  auto* request = new CCHttpRequest();
  request->setUrl(m_server.url("/held").c_str());
  request->setTag("held");
  int userData = 7;
  request->setUserData(&userData);
  request->setResponseCallback(receiver, httpresponse_selector(&Receiver::onResponse));
  // One reference from new and one held by the request for its callback target.
  EXPECT_EQ(2u, receiver->retainCount());

  client()->send(request);
  // If the client had not taken its own reference in send, the request would be destroyed here,
  // along with its tag and its hold on the receiver.
  request->release();  // the client's reference is the only one left
  ASSERT_TRUE(client()->waitForIdle(httptest::kTransferBound));
  advanceFrames(1);

  EXPECT_EQ(1, receiver->calls);
  EXPECT_EQ(client(), receiver->lastClient);
  EXPECT_EQ("held", receiver->lastTag);
  EXPECT_EQ(200, receiver->lastCode);
  // The count goes from 2 back to 1 only if the client released the request after the completion
  // and the request in turn released its target.
  EXPECT_EQ(1u, receiver->retainCount()) << "the request went, and with it its hold on the target";
  // Gives up the test's own reference, the last one.
  receiver->release();
}

TEST_F(HttpClientTest, RequestsAreTransferredOneAfterAnotherInSendingOrder) {
  std::vector<std::string> completed;
  const std::vector<std::string> paths = { "/one", "/two", "/three" };
  for (const std::string& path : paths) {
    m_server.setReply(path, LoopbackReply::json("{}"));
    CCHttpRequest* request = CCHttpRequest::create();
    request->setUrl(m_server.url(path).c_str());
    request->setTag(path.c_str());
    request->setResponseCallback(
        [&completed](CCHttpClient*, CCHttpResponse* response) { completed.push_back(response->getHttpRequest()->getTag()); });
    client()->send(request);
  }
  ASSERT_TRUE(client()->waitForIdle(httptest::kTransferBound));
  // One frame delivers all three completions.
  advanceFrames(1);

  EXPECT_EQ(paths, completed);
  // The order in which requests reached the server is checked apart from the order of the
  // completions, since either could be wrong alone.
  std::vector<std::string> arrived;
  for (const auto& request : m_server.requests()) arrived.push_back(request.path);
  EXPECT_EQ(paths, arrived);
}

TEST_F(HttpClientTest, RefusedConnectionGivesCodeZeroAndFailure) {
  // Must outlive the transfer, because it is what keeps the port from being used by a listener.
  ClosedPort closed;
  Captured captured;
  sendAndDeliver(makeRequest("http://127.0.0.1:" + std::to_string(closed.port()) + "/api/", captured));

  EXPECT_EQ(1, captured.calls);
  EXPECT_FALSE(captured.succeed);
  // Captured starts with a code of -1, so a 0 shows that a response was delivered and that it
  // carried no HTTP status.
  EXPECT_EQ(0, captured.code);
  EXPECT_TRUE(captured.data.empty());
  EXPECT_FALSE(captured.error.empty());
}

TEST_F(HttpClientTest, ErrorStatusesComeWithTheirCodeAndBody) {
  struct Case {
    int status;
    bool succeed;
  };
  // Success follows the status: 200 and 204 succeed, 404, 500 and 503 do not. A failed status
  // still brings its code and body, unlike a broken connection, which gives code 0.
  const Case cases[] = { { 200, true }, { 204, true }, { 404, false }, { 500, false }, { 503, false } };
  for (const Case& one : cases) {
    SCOPED_TRACE(one.status);
    // A 204 reply has no body under HTTP, so none is set up or expected for it.
    const std::string body = one.status == 204 ? "" : "<p>status " + std::to_string(one.status) + "</p>";
    LoopbackReply reply = LoopbackReply::html(body);
    reply.status = one.status;
    m_server.setReply("/status", reply);
    const Captured captured = fetch("/status");
    EXPECT_EQ(one.succeed, captured.succeed);
    EXPECT_EQ(one.status, captured.code);
    EXPECT_EQ(body, captured.data);
  }
}

// Whatever the body is, it arrives byte for byte: gzip stays compressed, broken stays broken.
TEST_F(HttpClientTest, BodiesArriveRawWithoutInflating) {
  const std::string json = "{\"resultCode\":0,\"name\":\"テスト\"}";
  // The zip bytes are given a length because they contain zeros: 4 bytes of signature, 2 zeros and
  // the 6 letters of "binary" make 12.
  const LoopbackReply replies[] = {
    LoopbackReply::gzip(json),
    LoopbackReply::truncatedGzip(json),
    LoopbackReply::badJson(),
    LoopbackReply::html("<html><body>raid top</body></html>"),
    LoopbackReply::zip(std::string("PK\x03\x04\0\0binary", 12)),
  };
  for (const LoopbackReply& reply : replies) {
    SCOPED_TRACE(reply.contentType);
    m_server.setReply("/raw", reply);
    Captured captured;
    CCHttpRequest* request = makeRequest(m_server.url("/raw"), captured, CCHttpRequest::kHttpPost);
    // Asking for gzip in a plain header line does not make curl unpack the reply; curl does that
    // only when its own option for encodings is set.
    request->setHeaders({ "Content-Type:application/json", "Accept-Encoding:gzip" });
    sendAndDeliver(request);
    // The content plays no part in success: a cut-off gzip stream and broken JSON succeed like the
    // rest, and finding the damage is left to whoever reads the body.
    EXPECT_TRUE(captured.succeed);
    EXPECT_EQ(reply.body, captured.data);
  }
}

TEST_F(HttpClientTest, GzipReplyKeepsItsHeaderAndMagicBytes) {
  m_server.setReply("/gz", LoopbackReply::gzip("{\"a\":1}"));
  const Captured captured = fetch("/gz");
  // Stops the test before the two index reads below if the body came back too short.
  ASSERT_GE(captured.data.size(), 2u);
  // A gzip stream starts with the bytes 1f 8b. Unpacked JSON would start with a brace.
  EXPECT_EQ('\x1f', captured.data[0]);
  EXPECT_EQ('\x8b', captured.data[1]);
  EXPECT_NE(std::string::npos, captured.header.find("Content-Encoding: gzip"));
  // Found at position 0, so the captured header text includes the status line and starts with it.
  EXPECT_EQ(0u, captured.header.find("HTTP/1.1 200"));
}

TEST_F(HttpClientTest, DroppedConnectionFailsWithCodeZero) {
  m_server.setReply("/drop", LoopbackReply::dropped());
  const Captured captured = fetch("/drop");
  EXPECT_EQ(1, captured.calls);
  EXPECT_FALSE(captured.succeed);
  EXPECT_EQ(0, captured.code);
  // The request did reach the server, and the client did not try it a second time after the drop.
  EXPECT_EQ(1u, m_server.sendCount("/drop"));
}

TEST_F(HttpClientTest, SlowReplyPastTheReadTimeOutFails) {
  // The time-out of 1 is far below the reply's delay of 30, so the client has to give up first.
  // SetUp makes a new client for each test, so the short limit does not carry over.
  client()->setTimeoutForRead(1);
  EXPECT_EQ(1, client()->getTimeoutForRead());
  m_server.setReply("/slow", LoopbackReply::slow(30, LoopbackReply::json("{}")));
  const Captured captured = fetch("/slow");
  EXPECT_EQ(1, captured.calls);
  EXPECT_FALSE(captured.succeed);
  EXPECT_EQ(0, captured.code);
  // Code 0 alone would also fit a dropped or refused connection; the error text shows that it was
  // the time-out.
  EXPECT_NE(std::string::npos, captured.error.find("timed out")) << captured.error;
}

TEST_F(HttpClientTest, WaitForIdleIsBoundedAndDestroyingDropsPendingRequests) {
  m_server.setReply("/stuck", LoopbackReply::slow(30, LoopbackReply::json("{}")));
  Captured first;
  Captured second;
  auto* queued = makeRequest(m_server.url("/stuck"), second);
  // An extra reference, so that the request can still be looked at after the client has dropped
  // it.
  queued->retain();
  client()->send(makeRequest(m_server.url("/stuck"), first));
  client()->send(queued);
  // Waits until the first request is at the server. From then on it is the running transfer and
  // the other is queued behind it; destroying the client any earlier might leave nothing sent.
  ASSERT_TRUE(m_server.waitForRequests(1, httptest::kTransferBound));

  EXPECT_FALSE(client()->waitForIdle(std::chrono::milliseconds(50)));
  EXPECT_EQ(2, engine::BackgroundWork::count()) << "the running and the queued request";
  CCHttpClient::destroyInstance();  // aborts the running transfer; nothing is delivered
  // Frames give a stray completion the chance to run and let the autorelease pool let go of its
  // reference. Without them the count of 1 checked below could still include the pool's.
  advanceFrames(2);
  EXPECT_EQ(0, engine::BackgroundWork::count()) << "dropped requests are no longer waited for";

  // Both completions write into local variables of this test, so one that ran after the client was
  // destroyed could write to memory that is gone.
  EXPECT_EQ(0, first.calls);
  EXPECT_EQ(0, second.calls);
  EXPECT_EQ(1u, queued->retainCount()) << "the dropped request was released";
  queued->release();
  // One arrival for two sends: the queued request never went out.
  EXPECT_EQ(1u, m_server.sendCount("/stuck"));
}

// A request is background work from its send until its answer is here; its completion still
// runs at the start of the next frame.
TEST_F(HttpClientTest, ARequestIsBackgroundWorkFromItsSendUntilItsAnswerArrives) {
  m_server.setReply("/answer", LoopbackReply::json("{}"));
  Captured captured;
  client()->send(makeRequest(m_server.url("/answer"), captured));
  // The count rises within send itself, so code that waits for background work right after sending
  // cannot miss the request.
  EXPECT_EQ(1, engine::BackgroundWork::count());

  ASSERT_TRUE(engine::BackgroundWork::waitUntilIdle(httptest::kTransferBound));
  EXPECT_EQ(1u, m_server.requestCount());
  // Background work ends before the completion has run. Whoever waits for it still has to run a
  // frame to see the result.
  EXPECT_EQ(0, captured.calls);
  advanceFrames(1);
  EXPECT_EQ(1, captured.calls);
}

TEST_F(HttpClientTest, SendWithoutARequestIsIgnored) {
  client()->send(nullptr);
  // A wait of zero succeeds only if nothing was queued.
  EXPECT_TRUE(client()->waitForIdle(std::chrono::milliseconds(0)));
  // SetUp empties the log, so this one line comes from the call above.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("send without a request"));
}

// The request is copied when it is sent: changing it afterwards changes nothing on the wire.
TEST_F(HttpClientTest, ChangingARequestAfterSendingDoesNotChangeTheTransfer) {
  m_server.setReply("/first", LoopbackReply::json("{}"));
  Captured captured;
  CCHttpRequest* request = makeRequest(m_server.url("/first"), captured, CCHttpRequest::kHttpPost);
  request->setRequestData("before", 6);
  client()->send(request);
  // The changes go to the same object that was sent, perhaps while its transfer is still waiting.
  // Had the client read the request only when the transfer began, "/second" and "after" could
  // reach the server.
  request->setUrl(m_server.url("/second").c_str());
  request->setRequestData("after", 5);
  ASSERT_TRUE(client()->waitForIdle(httptest::kTransferBound));
  advanceFrames(1);

  ASSERT_EQ(1u, m_server.requestCount());
  EXPECT_EQ("/first", m_server.requests().front().path);
  EXPECT_EQ("before", m_server.requests().front().body);
}

}  // namespace
