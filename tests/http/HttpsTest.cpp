// @file https through the HTTP client: peer and host verification stay on, and the trusted roots never come from the writable folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/CCLog.h"
#include "engine/platform/CCFileUtils.h"
#include "engine/platform/http/CCHttpClient.h"
#include "tests/http/HttpTestSupport.h"
#include "tests/support/TempDir.h"

namespace {

using httptest::Captured;
using httptest::HttpTest;
using testsupport::LoopbackReply;
using testsupport::LoopbackServer;

// Runs requests against a loopback server with a certificate from a test authority and checks when
// the client accepts it. A test sets or refuses a certificate bundle path, fetches "/secure", and
// reads both the captured result and the server's count of requests. A count of zero shows that
// the connection was given up before any request was sent. The log recorder shows why a path was
// turned down.
class HttpsTest : public HttpTest {
 protected:
  HttpsTest() : HttpTest(LoopbackServer::Scheme::Https) {}
  void SetUp() override {
    HttpTest::SetUp();
    m_server.setReply("/secure", LoopbackReply::json("{\"secure\":true}"));
  }
};

TEST_F(HttpsTest, UntrustedCertificateFailsAndTheTestAuthorityMakesItPass) {
  // A new client starts on the system's certificate bundle, which does not know the test
  // authority.
  const Captured untrusted = fetch("/secure");
  EXPECT_FALSE(untrusted.succeed);
  EXPECT_EQ(0, untrusted.code);
  EXPECT_EQ(0u, m_server.sendCount("/secure")) << "no request may reach an unverified peer";

  ASSERT_TRUE(client()->setCACertificatePath(m_server.caCertificatePath()));
  const Captured trusted = fetch("/secure");
  EXPECT_TRUE(trusted.succeed) << trusted.error;
  EXPECT_EQ(200, trusted.code);
  EXPECT_EQ("{\"secure\":true}", trusted.data);

  // An empty path is accepted and means the system bundle, so the same server fails again.
  ASSERT_TRUE(client()->setCACertificatePath(""));
  EXPECT_TRUE(client()->getCACertificatePath().empty());
  EXPECT_FALSE(fetch("/secure").succeed) << "back on the system bundle";
}

// The result of the read is not passed on; the caller has to check for empty bytes.
std::string readFile(const std::string& path) {
  std::string bytes;
  CCFileUtils::readFile(path, bytes);
  return bytes;
}

// However the path is spelled, a bundle inside the writable folder is never trusted, and the
// setting stays as it was.
TEST_F(HttpsTest, AuthorityInsideTheWritableFolderIsRefused) {
  // The copy is the very bundle that makes the server pass elsewhere, so a refusal below can only
  // be due to where it lies.
  const std::string pem = readFile(m_server.caCertificatePath());
  ASSERT_FALSE(pem.empty());
  const std::string inside = m_sandbox.writable().write("download/ca.pem", pem);
  testsupport::TempDir outside;
  // The two links lie outside the folder but lead into it. Comparing the path text alone would let
  // them through, so the check has to look at where a path really ends.
  std::filesystem::create_symlink(inside, outside.file("link.pem"));
  std::filesystem::create_symlink(m_sandbox.writablePath() + "download", outside.file("linked-folder"));
  const std::string spellings[] = {
    inside,
    m_sandbox.writablePath(),
    m_sandbox.writablePath() + "download",
    m_sandbox.writablePath() + "download/../download/ca.pem",
    outside.file("link.pem"),
    outside.file("linked-folder/ca.pem"),
  };
  for (const std::string& path : spellings) {
    SCOPED_TRACE(path);
    // Emptied for each spelling, so that each one has to log its own refusal.
    engine::LogRecorder::getInstance()->clear();
    EXPECT_FALSE(client()->setCACertificatePath(path));
    EXPECT_TRUE(client()->getCACertificatePath().empty());
    EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("inside the writable folder"));
  }
  engine::LogRecorder::getInstance()->clear();
  // This path was already refused in the loop, yet it is logged again now that others came
  // between. Only the direct repeat below stays silent.
  EXPECT_FALSE(client()->setCACertificatePath(m_sandbox.writablePath()));
  EXPECT_FALSE(client()->setCACertificatePath(m_sandbox.writablePath()));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("inside the writable folder"))
      << "the same refused path is logged once";
  const Captured captured = fetch("/secure");
  EXPECT_FALSE(captured.succeed) << "verification stayed on";
  EXPECT_EQ(0u, m_server.sendCount("/secure"));
}

TEST_F(HttpsTest, RefusedPathKeepsTheTrustedBundle) {
  ASSERT_TRUE(client()->setCACertificatePath(m_server.caCertificatePath()));
  // Two different refusals, one for the place and one for a missing file; neither may clear the
  // bundle set above.
  EXPECT_FALSE(client()->setCACertificatePath(m_sandbox.writablePath()));
  EXPECT_FALSE(client()->setCACertificatePath("/no/such/bundle.pem"));
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("does not exist"));
  // The client reports the path with its links resolved, so the expected value is resolved the
  // same way.
  EXPECT_EQ(std::filesystem::canonical(m_server.caCertificatePath()).string(), client()->getCACertificatePath());
  EXPECT_TRUE(fetch("/secure").succeed);
}

// A bundle accepted earlier is not used once the writable folder has moved over it.
TEST_F(HttpsTest, BundleThatEndsUpInsideTheWritableFolderIsNoLongerUsed) {
  testsupport::TempDir folder;
  const std::string bundle = folder.write("ca.pem", readFile(m_server.caCertificatePath()));
  ASSERT_TRUE(client()->setCACertificatePath(bundle));
  EXPECT_TRUE(fetch("/secure").succeed);

  // The bundle was accepted while it lay outside. Moving the writable folder onto it changes no
  // client setting, so the client has to check the place again when it makes a transfer.
  CCFileUtils::sharedFileUtils()->setWritablePath(folder.path());
  EXPECT_FALSE(fetch("/secure").succeed);
  // The fetch falls back to the system bundle, which does not know the test authority, and says so
  // in the log.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->countContaining("using the system bundle"));
}

// A certificate from the trusted authority that names another host is still refused.
class HttpsHostTest : public HttpTest {
 protected:
  // The server's certificate names only this host, which is not the one the requests are sent to.
  HttpsHostTest() : HttpTest(LoopbackServer::Scheme::Https, "DNS:game.example.invalid") {}
};

TEST_F(HttpsHostTest, HostNameMismatchFailsEvenWithATrustedAuthority) {
  // The server would answer with success, so the failure below comes from the connection being
  // refused and not from the reply.
  m_server.setReply("/secure", LoopbackReply::json("{}"));
  ASSERT_TRUE(client()->setCACertificatePath(m_server.caCertificatePath()));
  const Captured captured = fetch("/secure");
  EXPECT_FALSE(captured.succeed);
  EXPECT_EQ(0, captured.code);
  // The mismatch is found before the request is sent, so its headers and body do not reach the
  // wrong host.
  EXPECT_EQ(0u, m_server.sendCount("/secure"));
}

}  // namespace
