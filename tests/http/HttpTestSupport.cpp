// @file What the HTTP tests share.
#include "tests/http/HttpTestSupport.h"

#include "engine/base/CCLog.h"
#include "engine/platform/http/CCHttpResponse.h"
#include "tests/support/FrameStepper.h"

namespace httptest {

// Builds requests whose completion copies the whole response into a Captured, and runs the fixture
// that sends them to a loopback server. A test makes a request, sends it, waits for the transfer
// and steps one frame; only then is the Captured filled. The completion holds a reference to the
// Captured, so that object must live until the completion has run or the client is destroyed.
// Setup and teardown both drop the shared client.
CCHttpRequest* makeRequest(const std::string& url, Captured& captured, CCHttpRequest::HttpRequestType type) {
  CCHttpRequest* request = CCHttpRequest::create();
  request->setUrl(url.c_str());
  request->setRequestType(type);
  request->setResponseCallback([&captured](CCHttpClient*, CCHttpResponse* response) {
    ++captured.calls;
    captured.succeed = response->isSucceed();
    captured.code = response->getResponseCode();
    captured.data.assign(response->getResponseData()->begin(), response->getResponseData()->end());
    captured.header.assign(response->getResponseHeader()->begin(), response->getResponseHeader()->end());
    captured.error = response->getErrorBuffer();
    captured.tag = response->getHttpRequest()->getTag();
    captured.thread = std::this_thread::get_id();
  });
  return request;
}

HttpTest::HttpTest(testsupport::LoopbackServer::Scheme scheme, const std::string& serverNames)
    : m_server(scheme, serverNames) {}

void HttpTest::SetUp() {
  SceneTest::SetUp();
  // Drops a client left by earlier code with its time-outs and certificate path; the next client()
  // call makes a new one.
  CCHttpClient::destroyInstance();
  // Tests count log lines exactly, so what setup itself logged must not be in the log.
  engine::LogRecorder::getInstance()->clear();
  ASSERT_TRUE(m_server.isRunning());
}

void HttpTest::TearDown() {
  // The client goes before the scene, so no transfer can complete into a scene being torn down.
  CCHttpClient::destroyInstance();
  SceneTest::TearDown();
}

void HttpTest::sendAndDeliver(CCHttpRequest* request) {
  client()->send(request);
  // On a time-out this leaves only the helper, not the test. The caller goes on with a Captured
  // still at zero calls and code -1.
  ASSERT_TRUE(client()->waitForIdle(kTransferBound));
  testsupport::advanceFrames(1);
}

Captured HttpTest::fetch(const std::string& path) {
  Captured captured;
  sendAndDeliver(makeRequest(m_server.url(path), captured));
  return captured;
}

}  // namespace httptest
