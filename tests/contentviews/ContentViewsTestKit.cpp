// @file The content-view and footer test fixture.
#include "tests/contentviews/ContentViewsTestKit.h"

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/common/CCBScenePartsFooter.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "Classes/core/sound/SoundManager.h"
#include "data/db/MasterDB.h"
#include "data/master/MDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/layout/CCBReader.h"
#include "engine/layout/CCNodeLoaderLibrary.h"
#include "engine/ui/CCControlTypes.h"
#include "platform/FeatureServices.h"
#include "tests/support/SceneTest.h"

namespace contentviewstest {

using testsupport::LayoutNode;

namespace layouts {

// Turns layout trees built in memory into files in a sandboxed bundle, reads them back as nodes,
// and gives each test fresh singletons with recorders around it. The layout builders share this
// helper, which binds a node to a member and places it; only a CCControlButton also gets a size
// and a selector. A test calls runScene, then writeLayout, then readPart, and attaches the
// returned root itself. Scene ids, sounds and log lines pile up until something clears them.
LayoutNode button(const std::string& member, int tag, float x, float y, const std::string& selector,
                  const std::string& className) {
  LayoutNode node(className);
  node.member(member, kCCBTargetTypeDocumentRoot).tag(tag).position(x, y);
  if (className == "CCControlButton") {
    node.propSize("preferedSize", 40, 40, kCCBSizeTypeAbsolute)
        .propBlockCCControl("ccControl", selector, kCCBTargetTypeDocumentRoot, CCControlEventTouchUpInside);
  }
  return node;
}

LayoutNode innerHeader(const std::string& backButtonClass) {
  LayoutNode root("CCBPartsInnerHeader");
  root.contentSize(320, 40)
      .child(LayoutNode("CCLabelBMFont").member("ccbLabelHeader_", kCCBTargetTypeDocumentRoot).position(30, 16.3f))
      .child(button("ccbInnerTapGuard_", 0, 160, 20, "", "CCControlButton"))
      .child(button("ccbBackButton_", 10, 20, 20, "backButtonClicked:", backButtonClass));
  return root;
}

LayoutNode footer(const std::string& studentButtonClass) {
  // The row has no position of its own, so the button x values serve as footer coordinates. The
  // badge tests depend on them: Student at 80, less the campaign node's 10, gives a badge at 70.
  LayoutNode row("CCNode");
  row.contentSize(320, 50)
      .child(button("ccbControlButtonMypage_", 1, 30, 25, "footerBtnClicked:"))
      .child(button("ccbControlButtonStudent_", 2, 80, 25, "footerBtnClicked:", studentButtonClass))
      .child(button("ccbControlButtonFrined_", 3, 130, 25, "footerBtnClicked:"))
      .child(button("ccbControlButtonSchool_", 4, 180, 25, "footerBtnClicked:"))
      .child(button("ccbControlButtonGacha_", 5, 230, 25, "footerBtnClicked:"))
      .child(button("ccbControlButtonGlobalMenu_", 6, 290, 25, "footerBtnClicked:"));
  LayoutNode root("CCBScenePartsFooter");
  root.contentSize(320, 50)
      .child(row)
      .child(LayoutNode("CCNode").member("ccbNodeCampaign_", kCCBTargetTypeDocumentRoot).position(10, 55))
      .child(LayoutNode("CCNode").member("ccbNodeGoldSale_", kCCBTargetTypeDocumentRoot).position(290, 55));
  return root;
}

}  // namespace layouts

void ContentViewsTest::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  // SceneConst is created before SceneManager, the reverse of the order in which both are
  // destroyed in TearDown.
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  // Notes each requested scene id and returns true. The handler captures this fixture, so the
  // manager must not outlive it; TearDown destroys the manager.
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_sceneChanges.push_back(id);
    return true;
  });
  FeatureServices::get().soundSettingEnabled = [](const std::string&) { return true; };
  FeatureServices::get().naviVoiceEnabled = [] { return false; };
  m_sound = std::make_unique<testsupport::SoundRecorder>();
  SoundManager::sharedSoundManager()->resetForTests();
  Zorvik::CCB::Parts::CCBScenePartsFooter::resetHooks();
  // Cleared last, so lines logged during set-up don't count in logLinesContaining.
  engine::LogRecorder::getInstance()->clear();
}

// The scene goes first, while the managers its nodes may use still exist. The data singletons are
// destroyed too, so master rows and game data left by one test don't reach the next.
void ContentViewsTest::TearDown() {
  testsupport::resetScene();
  Zorvik::CCB::Parts::CCBScenePartsFooter::resetHooks();
  SoundManager::sharedSoundManager()->resetForTests();
  m_sound.reset();
  FeatureServices::get().reset();
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  Data::GameDataManager::destroyInstance();
  SceneKeepData::destroyInstance();
  ZelvothTime::destroyInstance();
  Data::MDataManager::destroyInstance();
  Data::MasterDB::destroyInstance();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

CCScene* ContentViewsTest::runScene(CCSize frame) {
  // 1136 / 640 is 1.775, so the tall frame gets a design height of 544; 480 / 320 is 1.5 and gets
  // 480.
  const bool tall = frame.height / frame.width > 1.7f;
  testsupport::resetScene();
  m_scene = testsupport::startScene(nullptr, frame, CCSize(320, tall ? 544 : 480));
  return m_scene;
}

void ContentViewsTest::writeLayout(const std::string& name, const testsupport::LayoutBuilder& builder) const {
  builder.writeTo(m_files.bundle(), name + ".ccbi");
}

void ContentViewsTest::writeLayout(const std::string& name, const LayoutNode& root) const {
  testsupport::LayoutBuilder builder;
  builder.root(root);
  writeLayout(name, builder);
}

// Only the class under test gets a special loader; other classes use the default library. The root
// size is 320 × 480 even on a tall frame. No reference is kept here for the caller, who must add
// the root to a parent to keep it.
CCNode* ContentViewsTest::readPart(const char* name, const char* className, CCNodeLoader* loader) {
  CCNodeLoaderLibrary* library = CCNodeLoaderLibrary::newDefaultCCNodeLoaderLibrary();
  library->registerCCNodeLoader(className, loader);
  auto* reader = new CCBReader(library);
  CCNode* root = reader->readNodeGraphFromFile(name, nullptr, CCSize(320, 480));
  reader->release();
  return root;
}

std::vector<std::string> ContentViewsTest::effects() const { return m_sound->effectFileNames(); }

size_t ContentViewsTest::logLinesContaining(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

// Counts the logged lines that name the member-assignment callback, so zero means no such line
// since the log was last cleared.
size_t ContentViewsTest::bindingErrors() { return logLinesContaining("function:onAssignCCBMemberVariable"); }

}  // namespace contentviewstest
