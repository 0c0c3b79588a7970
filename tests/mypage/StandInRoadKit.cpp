// @file The road tests' fixture.
#include "tests/mypage/StandInRoadKit.h"

#include <string>

#include "engine/base/CCLog.h"
#include "engine/platform/jni/JavaBridge.h"
#include "engine/platform/jni/JniHelper.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/DevMasterDB.h"

namespace roadtest {

// The base goes first because the sandbox paths and server used below belong to it.
void StandInRoadTest::SetUp() {
  apitest::DownloadTest::SetUp();
  engine::LogRecorder::getInstance()->setEcho(false);
  setScene(m_startScene);
  std::string failed;
  // A failed assertion in SetUp also skips the test body, so no road runs without its layouts.
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  ASSERT_TRUE(devlayouts::writeMasterDB(m_sandbox.writablePath()));
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  m_server.setReplySource([this](const testsupport::LoopbackRequest& request) {
    return m_replies.answer(request.path, request.body).reply;
  });
}

void StandInRoadTest::TearDown() {
  apitest::DownloadTest::TearDown();
  // Echo returns only after the base teardown, so its log lines stay quiet too.
  engine::LogRecorder::getInstance()->setEcho(true);
}

}  // namespace roadtest
