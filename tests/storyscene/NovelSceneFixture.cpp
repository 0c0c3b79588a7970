// @file The story scene's test fixture.
#include "tests/storyscene/NovelSceneFixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBPartsMessageText.h"
#include "Classes/ccb/parts/novel/CCBPartsNovelMsgWindow.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/sound/Adx2.h"
#include "Classes/core/sound/SoundManagerForAdx2.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBFormat.h"
#include "engine/platform/jni/JniHelper.h"
#include "engine/render/ImageCodec.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCScene.h"
#include "libs/webview/WebViewSecurity.h"
#include "middleware/sound/SoundSettings.h"
#include "platform/FeatureServices.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/TutorialDevLayouts.h"

namespace storytest {

using testsupport::LayoutBuilder;
using testsupport::LayoutNode;

// Stages the story scene: sandbox, scene tables, Java and sound recorders and layouts are set up
// before a test, and undone after it with the scene going first. play() writes a script into the
// sandbox, hands its path over and lets addScene() put the scene into the running one, which then
// reads that hand-over. The free functions build layout nodes bound to the document root, for
// tests that write further layouts. Log lines are collected throughout and counted by logged().
const char* const kCameraTimelines[6] = { "SceneCenterToRight", "SceneCenterToLeft", "SceneLeftToCenter",
                                          "SceneLeftToRight",   "SceneRightToCenter", "SceneRightToLeft" };

// Binds the node to the document root's member called `name`, so the name must match one that the
// root class assigns.
LayoutNode member(const std::string& className, const std::string& name, float x, float y) {
  LayoutNode node(className);
  node.member(name, kCCBTargetTypeDocumentRoot).position(x, y);
  return node;
}

LayoutNode button(const std::string& name, const std::string& selector, float x, float y) {
  LayoutNode made = member("CCControlButton", name, x, y);
  made.propSize("preferedSize", 60, 30, kCCBSizeTypeAbsolute)
      .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  return made;
}

// The sandbox comes first because the layouts are written into it. Both recorders are made before
// the parts they listen to are started, so that the first calls are recorded too.
void NovelSceneFixture::SetUp() {
  QuietSceneTest::SetUp();
  m_files = std::make_unique<testsupport::ScopedFileSandbox>();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  // Changes to home land on home here; the arrival chain's row would divert them.
  SceneInterceptRows::get().removeRow(DownloadingFeature::kSceneIdHome);
  m_java = std::make_unique<testsupport::JavaCallRecorder>();
  JniHelper::setJavaVM(engine::JavaBridge::getInstance()->javaVM());
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  // Played sounds do not end with time. A test that waits for a voice ends it itself, which keeps
  // its timing exact.
  m_sound->setDefaultLength(engine::SoundSettings::kEndless);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_initialize();
  writeLayouts();
  // Cleared last, so that messages from the setup are not counted by logged().
  engine::LogRecorder::getInstance()->clear();
}

// The scene is removed while sound, Java and the managers still exist, because its nodes may call
// them on the way out. The recorders follow after the sound library has been closed, and the
// sandbox goes near the end.
void NovelSceneFixture::TearDown() {
  testsupport::resetScene();
  // A test that registered the arrival chain leaves no row behind for the next one.
  SceneInterceptRows::get().removeRow(DownloadingFeature::kSceneIdHome);
  SoundManagerForAdx2::sharedSoundManagerForAdx2()->resetForTests();
  adx2_finalize();
  m_sound.reset();
  m_java.reset();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  Data::GameDataManager::destroyInstance();
  SceneKeepData::destroyInstance();
  WebViewSecurity::reset();
  FeatureServices::get().reset();
  m_files.reset();
  QuietSceneTest::TearDown();
}

void NovelSceneFixture::writeLayouts() {
  // The scene, its message window, icon, title caption and menu are the development layouts.
  for (const auto& [name, layout] : devlayouts::novelScriptLayouts()) layout.writeTo(m_files->bundle(), name);
  writeStageLayouts();
}

void NovelSceneFixture::writeStageLayouts() {
  LayoutNode voth("CCBPartsNovelVothChara");
  voth.child(member("CCSprite", "ccbSpriteChara", 0, 0));
  // The gimmick is shorter than the idle timeline; tests wait 0.4 s to see a figure return from
  // its 0.3 s gimmick to idle.
  LayoutBuilder().sequence("idle", 1.0f).sequence("gimmick_2", 0.3f).root(voth).writeTo(
      m_files->bundle(), "CCBPartsNovelVothChara.ccbi");
  // Both popups are bare: a master with an empty container that receives the content, and no
  // buttons to answer with.
  for (const char* popup : { "CCBPartsSmallPopup.ccbi", "CCBPartsExLargeHeaderPopup2.ccbi" }) {
    LayoutNode master("CCBPartsPopupMaster");
    master.child(LayoutNode("CCNode").member("ccbCustomContainer", kCCBTargetTypeDocumentRoot));
    LayoutBuilder().root(master).writeTo(m_files->bundle(), popup);
  }
}

// The record must be stored before the scene is added, because a scene without one leaves for
// mypage at once. Scene 1000 is given as the origin.
CCBSceneNovelScript* NovelSceneFixture::play(const std::string& script, int nextScene, int mode,
                                             CCBSceneNovelScriptDelegate* delegate) {
  m_files->bundle().write("story.spt", script);
  Data::GameDataManager::sharedManager()->setNovelGameDataWithScriptPath("story.spt", 1000, nextScene);
  return addScene(mode, delegate);
}
CCBSceneNovelScript* NovelSceneFixture::addScene(int mode, CCBSceneNovelScriptDelegate* delegate) {
  CCBSceneNovelScript* novel = CCBSceneNovelScript::createFromCCB();
  EXPECT_NE(nullptr, novel);
  if (!novel) return nullptr;
  // Mode and delegate are set before addChild(), so they are in place when the node enters the
  // running scene.
  novel->setNovelMode(mode);
  novel->setDelegate(delegate);
  CCDirector::sharedDirector()->getRunningScene()->addChild(novel);
  return novel;
}
std::string NovelSceneFixture::shown(CCBSceneNovelScript* novel) {
  return novel->getMsgWindow()->getMessageText()->getShownText();
}
void NovelSceneFixture::writeImage(const std::string& name, int side) {
  // Four bytes per pixel, all 200: a side of 16 takes 16 × 16 × 4 = 1024 bytes. Tests tell images
  // apart by their side, not by colour.
  std::vector<unsigned char> pixels(static_cast<size_t>(side * side * 4), 200);
  std::string error;
  ASSERT_TRUE(engine::ImageCodec::writePNG(m_files->bundle().file(name), pixels.data(), side, side, true, error))
      << error;
}
size_t NovelSceneFixture::logged(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

}  // namespace storytest
