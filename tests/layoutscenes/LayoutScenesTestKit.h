// @file The layout-only scene test fixture: sandboxed layouts, a fixed clock, the scene tables and
// scene manager made as at launch with every asked change recorded, sounds and logs captured.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"
#include "tests/support/TempDir.h"

class BasicScene;
class CCNode;

namespace layoutscenestest {

// 2024-03-01T12:00:00 in Japan.
constexpr int64_t kNoonMarch1Utc = 1709262000;

// Development layouts of the scenes and of the common parts they hold.
namespace layouts {
// The scene's layout: its root class, a title label, and (with `chrome`) the common header at
// tag 900, the footer at tag 901 and the inner header, each a sub-file bound to the root.
testsupport::LayoutNode scene(const std::string& rootClass, const std::string& title, bool chrome);
testsupport::LayoutNode innerHeader();
testsupport::LayoutNode header();
testsupport::LayoutNode footer();
// The debug menu's row: a 270 × 50 layer with its text label.
testsupport::LayoutNode debugMenuRow();
}  // namespace layouts

class LayoutScenesTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void writeLayout(const std::string& name, const testsupport::LayoutNode& root) const;
  // Writes the layouts of the header, the footer and the inner header.
  void writeCommonPartLayouts() const;

  // Runs a base scene of `id` as the first scene on a tall frame and steps one frame.
  static BasicScene* runBasicScene(int id);
  static BasicScene* runningBasicScene();
  // Frames of 1/60 s; the clock moves with them.
  static void frames(int count);

  // Ids the scene manager's intercept step was asked for, in order.
  const std::vector<int>& interceptAsked() const { return m_interceptAsked; }
  static size_t logLinesContaining(const std::string& text);
  static size_t assertionsContaining(const std::string& text);

  testsupport::ScopedFileSandbox m_files;
  testsupport::ManualClock m_clock { kNoonMarch1Utc };
  std::unique_ptr<testsupport::SoundRecorder> m_sound;

 private:
  testsupport::TempDir m_databases { "layoutscenes-db" };
  std::vector<int> m_interceptAsked;
};

}  // namespace layoutscenestest
