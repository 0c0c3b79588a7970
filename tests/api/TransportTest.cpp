// @file The HTTP transport over loopback HTTPS: header lines, content modes, gzip, failed and slow replies, trusted roots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/network/ApiSettings.h"
#include "Classes/network/CCHttpNetwork.h"
#include "Classes/network/CCHttpNetworkDelegate.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/http/CCHttpClient.h"
#include "tests/api/ApiTestSupport.h"

namespace {

using Network::CCHttpNetwork;
using testsupport::LoopbackReply;
using testsupport::LoopbackServer;

// Everything the transport handed over.
struct RecordingDelegate : Network::CCHttpNetworkDelegate {
  // Replies handed over as a string, in order of arrival. The lists grow over the whole test, so
  // index 1 is the second such reply.
  std::vector<std::string> texts;
  std::vector<std::string> rawTexts;
  // Runs parallel to rawTexts: one tag for each raw reply.
  std::vector<std::string> tags;
  std::vector<int> errorCodes;
  // Runs parallel to errorCodes: one message for each error call.
  std::vector<std::string> errorMessages;

  void onHttpRequestResponseData(std::string text) override { texts.push_back(std::move(text)); }
  void onHttpRequsetResponseTextData(std::vector<char>* data, const char* tag) override {
    // Copied by range rather than as a C string, because gzip bytes may contain zeros.
    rawTexts.emplace_back(data->begin(), data->end());
    tags.push_back(tag);
  }
  void onHttpRequestOnError(int code, CCDictionary* message) override {
    errorCodes.push_back(code);
    // A missing entry and one that is not a string both end up as a null pointer here and are
    // recorded as "(none)".
    auto* text = dynamic_cast<CCString*>(message->objectForKey(std::string("message")));
    errorMessages.push_back(text ? text->m_sString : "(none)");
  }
  // Tags and error messages are left out, since each comes with an entry that is already counted.
  size_t calls() const { return texts.size() + rawTexts.size() + errorCodes.size(); }
};

class TransportTest : public apitest::ApiTest {
 protected:
  // Attaches the recorder and sets the mode before anything is sent. The caller starts the request
  // itself, so a test can still act between start and delivery.
  CCHttpNetwork* start(CCHttpNetwork::httpContentMode mode) {
    CCHttpNetwork* network = CCHttpNetwork::create();
    network->setDelgete(&m_delegate);
    network->setHttpMode(mode);
    return network;
  }

  // Posts `body` to `path` in `mode` and delivers the reply.
  void post(const std::string& path, const char* body,
            CCHttpNetwork::httpContentMode mode = CCHttpNetwork::kHttpContentGzipText) {
    CCHttpNetwork* network = start(mode);
    network->runHttpClient(m_server.url(path).c_str(), body);
    // The reply is not delivered before pump(), so the transport must still be busy at this point.
    EXPECT_TRUE(network->isBusy());
    pump();
  }

  // The API header lines of the last request to `path`, as they went over the wire, in order.
  std::vector<std::string> apiHeaderLines(const std::string& path) {
    std::vector<std::string> lines;
    const auto requests = m_server.requestsTo(path);
    // An unknown path gives an empty list; calling back() on no requests would be undefined.
    if (requests.empty()) return lines;
    for (const std::string& line : requests.back().headerLines) {
      for (const char* name : { "Content-Type:", "Accept-Encoding:", "X-Accept-Timezone:", "User-Agent:" }) {
        // rfind() with position 0 matches only at the start of the line. Lines are kept unchanged
        // and in wire order, so the comparisons also cover spacing and sequence; headers outside
        // these four names are skipped.
        if (line.rfind(name, 0) == 0) lines.push_back(line);
      }
    }
    return lines;
  }

  RecordingDelegate m_delegate;
};

// There is no space after the colon, just as the line goes over the wire.
const std::string kUserAgentLine = std::string("User-Agent:Zelvoth/3.6.1/") + apitest::kUserAgent;

TEST_F(TransportTest, HeaderLinesInOrderForEachContentMode) {
  m_server.setReply("/h", LoopbackReply::json("{}"));
  post("/h", "{\"a\":1}", CCHttpNetwork::kHttpContentGzipText);
  EXPECT_EQ((std::vector<std::string>{ "Content-Type:application/json", "Accept-Encoding:gzip",
                                       "X-Accept-Timezone:GMT+09:00", kUserAgentLine }),
            apiHeaderLines("/h"));
  EXPECT_EQ("POST", m_server.requestsTo("/h").back().method);
  EXPECT_EQ("{\"a\":1}", m_server.requestsTo("/h").back().body) << "the body goes as it is";

  post("/h", "{}", CCHttpNetwork::kHttpContentGzip);
  // Index 1 is the second API header line. at() throws if the list is shorter instead of reading
  // past its end.
  EXPECT_EQ("Accept-Encoding:gzip", apiHeaderLines("/h").at(1));

  // These three modes do not ask for gzip, so the expected list is the same as above without its
  // Accept-Encoding line.
  for (CCHttpNetwork::httpContentMode mode :
       { CCHttpNetwork::kHttpContentText, CCHttpNetwork::kHttpContentJson, CCHttpNetwork::kHttpContentRawText }) {
    SCOPED_TRACE(mode);
    post("/h", "{}", mode);
    EXPECT_EQ((std::vector<std::string>{ "Content-Type:application/json", "X-Accept-Timezone:GMT+09:00",
                                         kUserAgentLine }),
              apiHeaderLines("/h"));
  }
}

TEST_F(TransportTest, NoBodySendsAnEmptyPost) {
  m_server.setReply("/empty", LoopbackReply::json("{}"));
  // A null body is allowed and still results in a POST, with zero bytes of content.
  post("/empty", nullptr);
  ASSERT_EQ(1u, m_server.sendCount("/empty"));
  EXPECT_EQ("", m_server.requestsTo("/empty")[0].body);
  EXPECT_EQ("POST", m_server.requestsTo("/empty")[0].method);
}

TEST_F(TransportTest, GzipReplyIsInflatedAndAPlainOneAcceptedAsItIs) {
  // A run of 3000 equal characters compresses to far fewer bytes, so a reply passed on without
  // inflating could not equal this text.
  const std::string json = "{\"status\":0,\"text\":\"" + std::string(3000, 'z') + "\"}";
  m_server.setReply("/gzip", LoopbackReply::gzip(json));
  m_server.setReply("/plain", LoopbackReply::json("{\"status\":0}"));
  post("/gzip", "{}");
  // This request asks for gzip too, yet the server may answer uncompressed and the text comes
  // through unchanged.
  post("/plain", "{}");
  EXPECT_EQ((std::vector<std::string>{ json, "{\"status\":0}" }), m_delegate.texts);
  EXPECT_TRUE(m_delegate.errorCodes.empty());
}

TEST_F(TransportTest, BrokenRepliesArriveAsTheirBytes) {
  const std::string json = "{\"status\":0,\"padding\":\"" + std::string(500, 'p') + "\"}";
  // Kept in a variable so that the exact bytes sent can be compared with the bytes delivered.
  const LoopbackReply truncated = LoopbackReply::truncatedGzip(json);
  m_server.setReply("/truncated", truncated);
  m_server.setReply("/bad", LoopbackReply::badJson());
  m_server.setReply("/page", LoopbackReply::html("<html>top</html>"));
  m_server.setReply("/nothing", LoopbackReply::json(""));
  // Each post() finishes before the next one starts, so texts follows the order of this list. None
  // of the four counts as a transport error, not even the empty body.
  for (const char* path : { "/truncated", "/bad", "/page", "/nothing" }) post(path, "{}");
  ASSERT_EQ(4u, m_delegate.texts.size());
  EXPECT_EQ(truncated.body, m_delegate.texts[0]) << "a gzip stream that fails its checks is not inflated";
  EXPECT_EQ(LoopbackReply::badJson().body, m_delegate.texts[1]);
  EXPECT_EQ("<html>top</html>", m_delegate.texts[2]) << "pages reach the work object as text";
  EXPECT_EQ("", m_delegate.texts[3]);
}

TEST_F(TransportTest, RawModesHandTheBytesOver) {
  m_server.setReply("/raw", LoopbackReply::gzip("{\"x\":1}"));
  // This mode delivers through the text data callback, with the request method as its tag, and so
  // fills rawTexts.
  post("/raw", "{}", CCHttpNetwork::kHttpContentText);
  ASSERT_EQ(1u, m_delegate.rawTexts.size());
  EXPECT_EQ(LoopbackReply::gzipBytes("{\"x\":1}"), m_delegate.rawTexts[0]) << "mode 0 inflates nothing";
  EXPECT_EQ("POST", m_delegate.tags[0]);
  // The raw text mode leaves the bytes compressed as well but hands them to the string callback,
  // so they land in texts.
  post("/raw", "{}", CCHttpNetwork::kHttpContentRawText);
  EXPECT_EQ(LoopbackReply::gzipBytes("{\"x\":1}"), m_delegate.texts.at(0));
}

TEST_F(TransportTest, FailuresBecomeOneErrorCallWithTheStatus) {
  m_server.setReply("/500", LoopbackReply::error(500));
  // The body looks like a successful reply, but the HTTP status decides and the body is not
  // delivered.
  m_server.setReply("/503", LoopbackReply::error(503, "{\"status\":0}"));
  m_server.setReply("/drop", LoopbackReply::dropped());
  post("/500", "{}");
  post("/503", "{}");
  post("/drop", "{}");
  // A dropped connection never yields an HTTP status, so its code is 0.
  EXPECT_EQ((std::vector<int>{ 500, 503, 0 }), m_delegate.errorCodes);
  EXPECT_EQ(std::vector<std::string>(3, CCHttpNetwork::kErrorMessage), m_delegate.errorMessages);
  EXPECT_TRUE(m_delegate.texts.empty()) << "an error status is never handed over as a reply";
  EXPECT_EQ(1u, m_server.sendCount("/500")) << "the transport never retries";
}

TEST_F(TransportTest, RefusedConnectionReportsStatusZero) {
  std::string url;
  {
    // The server lives only inside this block. Once it is gone its port no longer accepts
    // connections, while the URL string stays usable.
    LoopbackServer gone(LoopbackServer::Scheme::Https);
    url = gone.url("/closed");
  }
  CCHttpNetwork* network = start(CCHttpNetwork::kHttpContentGzipText);
  // The object is still read after pump(), so the test holds its own reference until the release()
  // at the end.
  network->retain();
  network->runHttpClient(url.c_str(), "{}");
  pump();
  EXPECT_EQ((std::vector<int>{ 0 }), m_delegate.errorCodes);
  EXPECT_FALSE(network->isBusy());
  network->release();
}

TEST_F(TransportTest, SlowReplyArrivesAndOnePastTheTimeOutFails) {
  m_server.setReply("/slow", LoopbackReply::slow(0.3, LoopbackReply::json("{\"late\":true}")));
  post("/slow", "{}");
  EXPECT_EQ((std::vector<std::string>{ "{\"late\":true}" }), m_delegate.texts);

  // The limit is one second and the next reply waits three, so it fails without a status. It is
  // lowered only after the 0.3 second reply has been checked.
  CCHttpClient::getInstance()->setTimeoutForRead(1);
  m_server.setReply("/slower", LoopbackReply::slow(3.0, LoopbackReply::json("{}")));
  post("/slower", "{}");
  EXPECT_EQ((std::vector<int>{ 0 }), m_delegate.errorCodes);
}

TEST_F(TransportTest, DetachedDelegateHearsNothing) {
  m_server.setReply("/d", LoopbackReply::json("{}"));
  CCHttpNetwork* network = start(CCHttpNetwork::kHttpContentGzipText);
  network->runHttpClient(m_server.url("/d").c_str(), "{}");
  // Detached after the request has started but before its reply is delivered, so the transport
  // must cope with losing its listener midway.
  network->setDelgete(nullptr);
  pump();
  // Shows that the request really went out, so the silence is not due to nothing having been sent.
  EXPECT_EQ(1u, m_server.sendCount("/d"));
  EXPECT_EQ(0u, m_delegate.calls());
}

// HTTPS is verified against the configured bundle only; a bundle in the download folder is
// never trusted, and the system bundle does not know the test authority.
TEST_F(TransportTest, TrustedRootsNeverComeFromTheDownloadFolder) {
  m_server.setReply("/secure", LoopbackReply::json("{}"));
  std::string pem;
  // This is the test server's real authority certificate, so the copy is refused for its location
  // and not for its content.
  ASSERT_TRUE(CCFileUtils::readFile(m_server.caCertificatePath(), pem));
  const std::string downloaded = m_sandbox.writable().write("download/ca.pem", pem);

  Network::ApiSettings::setCaBundlePath(downloaded);
  post("/secure", "{}");
  // The refused path is not passed on: the client is left with no certificate path at all.
  EXPECT_TRUE(CCHttpClient::getInstance()->getCACertificatePath().empty());
  Network::ApiSettings::setCaBundlePath("");
  post("/secure", "{}");
  EXPECT_EQ((std::vector<int>{ 0, 0 }), m_delegate.errorCodes);
  EXPECT_EQ(0u, m_server.sendCount("/secure")) << "no request reaches an unverified peer";

  // The same certificate from its configured place works, which shows that the two failures came
  // from the choice of bundle.
  Network::ApiSettings::setCaBundlePath(m_server.caCertificatePath());
  post("/secure", "{}");
  EXPECT_EQ(1u, m_delegate.texts.size());
  EXPECT_EQ(1u, m_server.sendCount("/secure"));
}

TEST_F(TransportTest, DownloadIsAGetWithItsOwnHeaders) {
  m_server.setReply("/file.zip", LoopbackReply::zip("PK-bytes"));
  CCHttpNetwork* network = start(CCHttpNetwork::kHttpContentBinary);
  network->runHttpClientDownload(m_server.url("/file.zip").c_str());
  pump();
  const auto requests = m_server.requestsTo("/file.zip");
  ASSERT_EQ(1u, requests.size());
  EXPECT_EQ("GET", requests[0].method);
  std::vector<std::string> lines;
  for (const std::string& line : requests[0].headerLines) {
    // Matched without the colon because these lines have a space after it, unlike the API lines
    // checked by apiHeaderLines().
    if (line.rfind("Content-Type", 0) == 0 || line.rfind("X-Accept-Timezone", 0) == 0) lines.push_back(line);
  }
  EXPECT_EQ((std::vector<std::string>{ "Content-Type: application/x-www-form-urlencoded",
                                       "X-Accept-Timezone: GMT+09:00" }),
            lines);
}

}  // namespace
