// @file The content-view and footer test fixture: sandboxed layout files, a fixed clock, the scene
// manager with its scene changes recorded, sounds recorded, and the layouts of the parts.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/CCGeometry.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/ManualClock.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

class CCNode;
class CCNodeLoader;
class CCScene;

namespace contentviewstest {

// 2024-03-01T12:00:00 in Japan.
constexpr int64_t kNoonMarch1Utc = 1709262000;
constexpr CCSize kNormalFrame { 320, 480 };
constexpr CCSize kTallFrame { 640, 1136 };

// Layouts of the parts as a layout designer would make them.
namespace layouts {
// The inner header: title label, back button (selector "backButtonClicked:"), tap guard.
testsupport::LayoutNode innerHeader(const std::string& backButtonClass = "CCControlButton");
// The footer: a button row (the first child) with the six buttons at tags 1-6, the campaign
// node and the gold-sale node.
testsupport::LayoutNode footer(const std::string& studentButtonClass = "CCControlButton");
// A control button with a selector on the document root.
testsupport::LayoutNode button(const std::string& member, int tag, float x, float y, const std::string& selector,
                               const std::string& className = "CCControlButton");
}  // namespace layouts

class ContentViewsTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs a fresh scene on a frame of that size (design 320 × 480, or 320 × 544 when tall).
  CCScene* runScene(CCSize frame = kNormalFrame);
  CCScene* scene() const { return m_scene; }

  // Writes the layout under the bundle as "<name>.ccbi".
  void writeLayout(const std::string& name, const testsupport::LayoutBuilder& builder) const;
  void writeLayout(const std::string& name, const testsupport::LayoutNode& root) const;
  // Reads "<name>.ccbi" with a fresh library that knows `loader` under `className`.
  static CCNode* readPart(const char* name, const char* className, CCNodeLoader* loader);

  // Scene ids the scene manager was asked for, in order.
  const std::vector<int>& sceneChanges() const { return m_sceneChanges; }
  // Sound effect files played (without the sound folder).
  std::vector<std::string> effects() const;
  void clearEffects() { m_sound->clear(); }
  static size_t logLinesContaining(const std::string& text);
  static size_t bindingErrors();

  testsupport::ScopedFileSandbox m_files;
  testsupport::ManualClock m_clock { kNoonMarch1Utc };
  std::unique_ptr<testsupport::SoundRecorder> m_sound;

 private:
  CCScene* m_scene { nullptr };
  std::vector<int> m_sceneChanges;
};

}  // namespace contentviewstest
