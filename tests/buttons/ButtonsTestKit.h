// @file The fixture of the button tests: a running scene, sandboxed files, recorded sounds, and
// layouts read through the real reader.
#pragma once

#include <string>
#include <vector>

#include "engine/layout/CCBFormat.h"
#include "engine/scene/CCScene.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

class CCNode;
class CCNodeLoader;
class CCNodeLoaderLibrary;
class CCTouchDelegate;

namespace buttonstest {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// A control button of a part's layout: member of the document root, tag, centre and size, and
// the control selector (if any) on touch-up inside.
LayoutNode controlButton(const std::string& member, int tag, float x, float y, const std::string& selector = "",
                         const std::string& className = "CCControlButton", float width = 80, float height = 30);
// A bitmap-font label bound to the document root.
LayoutNode bmLabel(const std::string& member, const std::string& text = "");

class ButtonsTest : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Reads the layout with the standard loaders and `loader` under `className`; null when the
  // reader fails.
  static CCNode* read(const LayoutBuilder& layout, const char* className, CCNodeLoader* loader);
  static CCNode* readWith(const LayoutBuilder& layout, CCNodeLoaderLibrary* library);
  // Reads the layout, checks that the root is of the part class asked for and puts it into the
  // running scene.
  template <class Part>
  Part* show(const LayoutBuilder& layout, const char* className, CCNodeLoader* loader) {
    Part* part = dynamic_cast<Part*>(read(layout, className, loader));
    if (part) scene()->addChild(part);
    return part;
  }

  // The effects played so far, by file name.
  std::vector<std::string> effectsPlayed() const;
  static size_t bindingErrors();
  // The priority the touch dispatcher holds for the delegate; INT_MIN when it is not registered.
  static int touchPriorityOf(CCTouchDelegate* delegate);
  // Writes a PNG of that size in points into the packaged files.
  void writeImage(const std::string& name, int width, int height) const;
  // A bitmap font whose every line is 20 pixels high, under the packaged files.
  void writeFont(const std::string& name) const;

  testsupport::ScopedFileSandbox m_files;
  testsupport::SoundRecorder m_sound;
};

}  // namespace buttonstest
