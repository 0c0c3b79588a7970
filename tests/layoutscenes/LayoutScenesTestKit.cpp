// @file The layout-only scene test fixture.
#include "tests/layoutscenes/LayoutScenesTestKit.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/MemoryDebug.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/bridge/PlatformUtil.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/db/DatabaseSettings.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/ui/CCControlTypes.h"
#include "platform/FeatureServices.h"
#include "tests/support/DataSingletons.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace layoutscenestest {

using testsupport::LayoutNode;

namespace layouts {

namespace {

// Tag 0 means the node gets no tag. The member name is bound on the document root, which is how
// the scene class receives the part.
LayoutNode subFile(const std::string& file, const std::string& member, int tag, float x, float y) {
  LayoutNode node("CCBFile");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propCCBFile("ccbFile", file);
  if (tag != 0) node.tag(tag);
  return node;
}

// An empty selector gives a button that is bound to its member but has no action of its own.
LayoutNode button(const std::string& member, float x, float y, const std::string& selector) {
  LayoutNode node("CCControlButton");
  node.member(member, kCCBTargetTypeDocumentRoot).position(x, y).propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute);
  if (!selector.empty()) {
    node.propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  }
  return node;
}

}  // namespace

// Without chrome the root has the title label as its one child, and the scene tests count on
// exactly that.
LayoutNode scene(const std::string& rootClass, const std::string& title, bool chrome) {
  LayoutNode root(rootClass);
  root.contentSize(320, 480).child(
      LayoutNode("CCLabelTTF").position(160, 240).propText("string", title).propFloatScale("fontSize", 14, kCCBScaleTypeAbsolute));
  if (!chrome) return root;
  // The tests compare the bound header and footer with the children found under BasicScene's
  // common tags, so 900 and 901 must agree with those constants. The inner header is checked
  // through its member alone and goes untagged. The heights stack up to the scene's 480: 390 + 40
  // = 430 for the header's start, then 430 + 50 = 480.
  root.child(subFile("CCBScenePartsHeader.ccb", "ccbScenePartsHeader_", 900, 0, 430))
      .child(subFile("CCBScenePartsFooter.ccb", "ccbScenePartsFooter_", 901, 0, 0))
      .child(subFile("CCBPartsInnerHeader.ccb", "ccbPartsInnerHeader_", 0, 0, 390));
  return root;
}

LayoutNode innerHeader() {
  LayoutNode root("CCBPartsInnerHeader");
  root.contentSize(320, 40)
      .child(LayoutNode("CCLabelBMFont").member("ccbLabelHeader_", kCCBTargetTypeDocumentRoot).position(30, 16.3f))
      .child(button("ccbInnerTapGuard_", 200, 20, ""))
      .child(button("ccbBackButton_", 20, 20, "backButtonClicked:"));
  return root;
}

LayoutNode header() {
  LayoutNode root("CCBScenePartsHeader");
  root.contentSize(320, 50);
  return root;
}

LayoutNode footer() {
  LayoutNode root("CCBScenePartsFooter");
  root.contentSize(320, 50);
  return root;
}

// The 270 × 50 size equals the cell size the row test expects of the table, and the "-" text lets
// that test tell a cleared label from an untouched one.
LayoutNode debugMenuRow() {
  LayoutNode root("CCBPartsCellDebugMenu");
  root.contentSize(270, 50).child(LayoutNode("CCLabelTTF")
                                      .member("ccbLabelMenu_", kCCBTargetTypeDocumentRoot)
                                      .position(10, 25)
                                      .propText("string", "-")
                                      .propFloatScale("fontSize", 12, kCCBScaleTypeAbsolute));
  return root;
}

}  // namespace layouts

// Singletons outlive a test, so leftovers are destroyed before new ones are made. The running
// scene goes first, while the managers it may use still exist.
void LayoutScenesTest::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  MemoryDebug::destroyInstance();
  PlatformUtil::setMemorySizes(0, 0);
  Data::DatabaseSettings::setFolder(m_databases.path());
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  // Records each id the manager asks about and answers false, which lets the change go ahead. The
  // lambda captures the fixture, so the manager must not outlive it; TearDown() destroys it.
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_interceptAsked.push_back(id);
    return false;
  });
  FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  SoundManager::sharedSoundManager()->resetForTests();
  // Comes last so that lines logged during set-up do not enter the tests' counts.
  engine::LogRecorder::getInstance()->clear();
}

// Takes things down from the scene outwards: the scene goes before the managers, and the sound
// manager is reset while the recorder still exists. Echo is switched back on at the very end,
// after the log is emptied.
void LayoutScenesTest::TearDown() {
  testsupport::resetScene();
  SoundManager::sharedSoundManager()->resetForTests();
  m_sound.reset();
  FeatureServices::get().reset();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  MemoryDebug::destroyInstance();
  PlatformUtil::setMemorySizes(0, 0);
  SceneKeepData::destroyInstance();
  ZelvothTime::destroyInstance();
  testsupport::destroyDataSingletons();
  Data::DatabaseSettings::resetToDefaults();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

// Takes the name without an extension and writes a .ccbi file into the test's bundle folder.
// Sub-file nodes refer to the same layouts with .ccb.
void LayoutScenesTest::writeLayout(const std::string& name, const LayoutNode& root) const {
  testsupport::LayoutBuilder builder;
  builder.root(root);
  builder.writeTo(m_files.bundle(), name + ".ccbi");
}

// Needed before a scene with chrome is opened, because its layout pulls in these three files.
void LayoutScenesTest::writeCommonPartLayouts() const {
  writeLayout("CCBScenePartsHeader", layouts::header());
  writeLayout("CCBScenePartsFooter", layouts::footer());
  writeLayout("CCBPartsInnerHeader", layouts::innerHeader());
}

// Frame and design size are set before the scene is created, so that it is laid out for the tall
// screen. No scene should be running yet, hence the resetScene() in SetUp() and before repeated
// use in one test.
BasicScene* LayoutScenesTest::runBasicScene(int id) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
  view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
  BasicScene* scene = BasicScene::create(id);
  CCDirector::sharedDirector()->runWithScene(scene);
  // The director only queues the scene; this frame makes it the running one, so
  // runningBasicScene() can find it.
  frames(1);
  return scene;
}

// Null when nothing is running or the running scene is of another class, so callers check before
// use.
BasicScene* LayoutScenesTest::runningBasicScene() {
  return dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
}

void LayoutScenesTest::frames(int count) { testsupport::advanceFrames(count); }

size_t LayoutScenesTest::logLinesContaining(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

// Looks at recorded assertions only, not at the whole log, and counts a line once even if the text
// occurs in it twice.
size_t LayoutScenesTest::assertionsContaining(const std::string& text) {
  size_t count = 0;
  for (const std::string& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace layoutscenestest
