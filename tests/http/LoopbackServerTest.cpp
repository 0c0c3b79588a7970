// @file The loopback test server's scripting: which reply a request gets, and what it logs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/http/HttpTestSupport.h"

namespace {

using httptest::Captured;
using httptest::HttpTest;
using testsupport::LoopbackReply;

// Adds nothing to HttpTest; it only gives these tests a suite name of their own.
class LoopbackServerTest : public HttpTest {};

// Per request: the path's queue, then the path's standing reply, then the shared queue, then
// the default.
TEST_F(LoopbackServerTest, RepliesComeFromQueuesThenStandingRepliesThenTheDefault) {
  m_server.queueReply("/a", LoopbackReply::json("a-queued-1"));
  m_server.queueReply("/a", LoopbackReply::json("a-queued-2"));
  m_server.setReply("/a", LoopbackReply::json("a-standing"));
  m_server.queueReply(LoopbackReply::json("shared-1"));
  m_server.queueReply(LoopbackReply::json("shared-2"));

  // The order of the requests matters. "/a" uses up its two queued replies and then falls back to
  // its standing one, so it never takes a shared reply. "/b" and "/c" have nothing of their own
  // and take the shared ones in turn; the second "/b" finds that queue empty and gets the default
  // 404.
  const std::vector<std::pair<std::string, std::string>> expected = {
    { "/a", "a-queued-1" }, { "/b", "shared-1" },   { "/a", "a-queued-2" },
    { "/a", "a-standing" }, { "/c", "shared-2" },   { "/b", "<html><body>error 404</body></html>" },
  };
  for (const auto& [path, body] : expected) {
    SCOPED_TRACE(path + " " + body);
    EXPECT_EQ(body, fetch(path).data);
  }
  EXPECT_EQ(3u, m_server.sendCount("/a"));
  EXPECT_EQ(2u, m_server.sendCount("/b"));
  EXPECT_EQ(1u, m_server.sendCount("/c"));
  EXPECT_EQ(404, fetch("/b").code);

  m_server.setDefaultReply(LoopbackReply::error(503));
  EXPECT_EQ(503, fetch("/z").code);
  // Drops the standing reply of "/a" and also the 503 default set above, so the built-in 404 is
  // back.
  m_server.clearReplies();
  EXPECT_EQ(404, fetch("/a").code);
  m_server.clearLog();
  EXPECT_EQ(0u, m_server.requestCount());
}

TEST_F(LoopbackServerTest, LogsTheTargetWithItsQueryAndTheRawHeaderLines) {
  m_server.setReply("/file.zip", LoopbackReply::zip("PK"));
  Captured captured;
  CCHttpRequest* request = httptest::makeRequest(m_server.url("file.zip?v=3&x=a%20b"), captured);
  request->setHeaders({ "X-Accept-Timezone: +09:00", "content-type: application/x-www-form-urlencoded" });
  sendAndDeliver(request);

  ASSERT_EQ(1u, m_server.requestCount());
  const testsupport::LoopbackRequest received = m_server.requests().front();
  // The path is cut at the question mark, while the target keeps the query as sent, with %20 not
  // decoded.
  EXPECT_EQ("/file.zip", received.path);
  EXPECT_EQ("/file.zip?v=3&x=a%20b", received.target);
  // Header names are looked up without regard to case, but the whole name must match: "X-Accept"
  // does not find "X-Accept-Timezone".
  EXPECT_EQ("+09:00", received.header("x-accept-timezone"));
  EXPECT_EQ("application/x-www-form-urlencoded", received.header("Content-Type"));
  EXPECT_TRUE(received.hasHeader("HOST"));
  EXPECT_FALSE(received.hasHeader("X-Accept"));
  // A missing header reads as an empty text, so only hasHeader can tell it from one sent empty.
  EXPECT_EQ("", received.header("Missing"));
  EXPECT_EQ("PK", captured.data);
}

}  // namespace
