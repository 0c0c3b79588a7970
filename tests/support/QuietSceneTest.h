// @file A scene-graph test fixture that keeps log lines for inspection without echoing them.
#pragma once

#include "engine/base/CCLog.h"
#include "tests/support/SceneTest.h"

namespace testsupport {

// For tests that provoke errors on purpose (missing images, malformed files): each test starts
// with an empty log, and standard error stays quiet.
class QuietSceneTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    engine::LogRecorder::getInstance()->setEcho(false);
    engine::LogRecorder::getInstance()->clear();
  }
  void TearDown() override {
    engine::LogRecorder::getInstance()->setEcho(true);
    SceneTest::TearDown();
  }
};

}  // namespace testsupport
