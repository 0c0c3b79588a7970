// @file Fixture of the tab and pager tests: a running scene, layouts in a file sandbox, sounds recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/ui/CCControlTypes.h"
#include "platform/FeatureServices.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace tabstest {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// A member of the document root (the part itself).
inline LayoutNode rootMember(const std::string& className, const std::string& name) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot);
  return node;
}

// A button of the layout whose up-inside calls the part's selector.
inline LayoutNode button(const std::string& className, const std::string& name, int tag, const std::string& title,
                         const std::string& selector) {
  LayoutNode node = rootMember(className, name);
  node.tag(tag)
      .propString("title|1", title)
      .propSize("preferedSize", 30, 24, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return node;
}

class PartTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override {
    QuietSceneTest::SetUp();
    m_files = std::make_unique<testsupport::ScopedFileSandbox>();
    m_sound = std::make_unique<testsupport::SoundRecorder>();
    FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
  }
  void TearDown() override {
    FeatureServices::get().reset();
    m_sound.reset();
    m_files.reset();
    QuietSceneTest::TearDown();
  }

  // Writes the layout as "<className>.ccbi" and reads it with the part's loader.
  template <class Part, class Loader>
  Part* readPart(const std::string& className, const LayoutNode& root) {
    LayoutBuilder builder;
    builder.root(root);
    builder.writeTo(m_files->bundle(), className + ".ccbi");
    return dynamic_cast<Part*>(Util::loadCustomParts(className.c_str(), Loader::loader()));
  }

  // The sound effects played so far, by file name.
  std::vector<std::string> effects() const { return m_sound->effectFileNames(); }
  void clearSounds() { m_sound->clear(); }

  static size_t bindingErrors() {
    return engine::LogRecorder::getInstance()->countContaining("function:onAssignCCBMemberVariable");
  }

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

}  // namespace tabstest
