// @file Fixture of the download-part and drama tests: sandboxed files, a running scene, quiet logs, layout files.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ScopedFileSandbox.h"

class CCNode;
class CCNodeLoader;

namespace downloadingtest {

// Every test starts with an empty log (not echoed), layout files in a fresh bundle folder and
// a running tall-screen scene; parts are added to that scene so that their actions run.
class DownloadingFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes `<name>.ccbi` into the bundle.
  void write(const std::string& name, const testsupport::LayoutBuilder& layout);
  // Reads the layout of `name` with `loader` registered under that name and adds the root to
  // the running scene; null when the read fails.
  CCNode* load(const char* name, CCNodeLoader* loader);
  static size_t logged(const std::string& fragment);

  testsupport::ScopedFileSandbox m_files;
  testsupport::JavaCallRecorder m_java;
};

}  // namespace downloadingtest
