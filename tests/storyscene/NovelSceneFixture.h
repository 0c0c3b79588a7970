// @file The story scene's test fixture: the scene's layouts with their named members and six
// camera timelines, the message window, the menu and its popups, a sandbox, the sound and Java
// recorders, and helpers that hand a script over and add the scene.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "Classes/ccb/scene/novelScript/CCBSceneNovelScript.h"
#include "Classes/ccb/scene/novelScript/CCBSceneNovelScriptDelegate.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"
#include "tests/support/QuietSceneTest.h"
#include "tests/support/ScopedFileSandbox.h"
#include "tests/support/SoundRecorder.h"

namespace storytest {

extern const char* const kCameraTimelines[6];

// A member node of the document root at (x, y).
testsupport::LayoutNode member(const std::string& className, const std::string& name, float x = 160,
                               float y = 240);
// A 60 × 30 control button whose touch-up runs the document root's selector.
testsupport::LayoutNode button(const std::string& name, const std::string& selector, float x, float y);

// Counts what an embedding screen hears.
class Embedder : public CCBSceneNovelScriptDelegate {
 public:
  void EndNovel() override { ++ends; }
  void playAnimation(const char*) override { ++others; }
  void showPopup(const char*) override { ++others; }
  void tutorialWaitTap(const char*) override { ++others; }
  void popupCallBack(bool) override { ++others; }
  int ends { 0 };
  int others { 0 };
};

class NovelSceneFixture : public testsupport::QuietSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void writeLayouts();
  // The mini character and the two popups the menu opens.
  void writeStageLayouts();
  // Writes the script, hands its path over and adds the scene.
  CCBSceneNovelScript* play(const std::string& script, int nextScene = -1, int mode = 0,
                            CCBSceneNovelScriptDelegate* delegate = nullptr);
  CCBSceneNovelScript* addScene(int mode = 0, CCBSceneNovelScriptDelegate* delegate = nullptr);
  static std::string shown(CCBSceneNovelScript* novel);
  void writeImage(const std::string& name, int side = 16);
  static size_t logged(const std::string& text);

  std::unique_ptr<testsupport::ScopedFileSandbox> m_files;
  std::unique_ptr<testsupport::JavaCallRecorder> m_java;
  std::unique_ptr<testsupport::SoundRecorder> m_sound;
};

}  // namespace storytest
