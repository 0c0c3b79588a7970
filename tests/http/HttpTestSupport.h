// @file What the HTTP tests share: a captured response and a fixture with a loopback server and a clean client.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/http/CCHttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SceneTest.h"
#include "tests/support/ScopedFileSandbox.h"

namespace httptest {

// Everything a completion saw, copied out of the response.
struct Captured {
  int calls { 0 };
  bool succeed { false };
  int code { -1 };
  std::string data;
  std::string header;
  std::string error;
  std::string tag;
  std::thread::id thread;
};

// An autoreleased request whose completion copies the response into `captured`.
CCHttpRequest* makeRequest(const std::string& url, Captured& captured,
                           CCHttpRequest::HttpRequestType type = CCHttpRequest::kHttpGet);

// A scene that runs frames, a sandboxed writable folder, a fresh HTTP client (dropped at the
// end) and a loopback server of the fixture's scheme.
class HttpTest : public testsupport::SceneTest {
 protected:
  explicit HttpTest(testsupport::LoopbackServer::Scheme scheme = testsupport::LoopbackServer::Scheme::Http,
                    const std::string& serverNames = testsupport::kLoopbackServerNames);
  void SetUp() override;
  void TearDown() override;

  CCHttpClient* client() const { return CCHttpClient::getInstance(); }
  // Sends, lets the transfer finish and runs one frame so that the completion is delivered.
  void sendAndDeliver(CCHttpRequest* request);
  // A GET of `path` on the server, delivered; the captured response.
  Captured fetch(const std::string& path);

  testsupport::ScopedFileSandbox m_sandbox;
  testsupport::LoopbackServer m_server;
};

constexpr std::chrono::seconds kTransferBound { 20 };

}  // namespace httptest
