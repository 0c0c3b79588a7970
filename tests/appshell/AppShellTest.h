// @file The app-shell test fixture: sandboxed files, a fixed clock, fresh singletons and scene graph.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/CCGeometry.h"
#include "engine/base/CCLog.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SceneTest.h"

class BasicScene;

namespace appshelltest {

// 2024-03-01T12:00:00 in Japan (03:00 UTC).
constexpr int64_t kNoonMarch1Utc = 1709262000;

// Every test starts with a fresh scene graph, the scene tables and scene manager created as at
// start-up, the user defaults and files in temporary folders, the device clock fixed and the
// crash-reporter keys captured; log lines are collected and not echoed.
class AppShellTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a base scene of `id` as the first scene (as the splash is run) on a frame of that size.
  BasicScene* runBasicScene(int id, CCSize frame = CCSize(640, 1136));
  BasicScene* runningBasicScene() const;
  // Frames of 1/60 s; the clock moves with them.
  static void frames(int count);
  static size_t assertionsContaining(const std::string& text);

  testsupport::ScopedFileSandbox m_files;
  testsupport::ManualClock m_clock { kNoonMarch1Utc };
  std::map<std::string, long> m_crashKeys;
};

}  // namespace appshelltest
