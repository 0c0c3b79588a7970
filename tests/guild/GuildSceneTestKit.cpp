// @file What the guild screens' tests share.
#include "tests/guild/GuildSceneTestKit.h"

#include <gtest/gtest.h>

#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/parts/scroll/CCBPartsScrollPicker.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "engine/ui/CCScrollView.h"
#include "tests/support/FrameStepper.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace guildtest {

// Puts a guild screen on stage for a test and works its popups and pickers by touch. SetUp
// prepares layouts, scene table, data versions and screen size, all of which must be in place
// before openScene runs. The intercept handler notes each requested scene id in m_asked and lets
// the change proceed. The helpers that tap then run time forward, so that timelines have played
// before the test looks at the result.
void GuildSceneTest::SetUp() {
  GuildTest::SetUp();
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  SceneConst::destroyInstance();
  SceneConst::createInstance()->create();
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_asked.push_back(id);
    return false;
  });
  // The device holds every data version the answers announce, so no answer starts a download.
  for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                    Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    ODLResourceVer row;
    row.resouceType = kind;
    row.version = 1000;
    Data::OtherDataManager::sharedManager()->getOResouceData()->setODLResourceVer(row);
  }
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(640, 960);
  view->setDesignResolutionSize(320, 480, kResolutionShowAll);
}

// The running scene is replaced and one frame is stepped while the managers still exist, because
// the director swaps scenes on the next frame. The handler holds a pointer to this fixture and
// must be gone before it is destroyed.
void GuildSceneTest::TearDown() {
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  testsupport::advanceFrames(1);
  SceneManager::getInstance()->setInterceptHandler(nullptr);
  GuildTest::TearDown();
  SceneConst::destroyInstance();
}

// Takes the name without its extension and adds ".ccbi". The file has to be written before a
// screen that uses it is opened.
void GuildSceneTest::writeLayout(const std::string& name, const testsupport::LayoutNode& root) const {
  testsupport::LayoutBuilder layout;
  layout.root(root);
  layout.writeTo(m_sandbox.bundle(), name + ".ccbi");
}

// Starts from a bare scene with the id in from, so that the change under test has a known origin.
// Returns null when the running scene is not a BasicScene.
CCNode* GuildSceneTest::openScene(int sceneId, int from) {
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(from));
  testsupport::advanceFrames(1);
  // The director was used directly above, so SceneManager has to be told the current scene itself.
  SceneManager::getInstance()->setCurrentSceneId(from);
  SceneManager::getInstance()->changeScene(sceneId, true);
  testsupport::advanceSeconds(1.0f);
  // Drops the request made by the opening itself, so a test finds only what its own taps cause.
  m_asked.clear();
  auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  return scene ? scene->getLayoutRoot() : nullptr;
}

// Later children lie on top, so the search runs from the end: with two popups open, the one added
// last is returned.
CCBPartsPopupMaster* GuildSceneTest::topPopup() {
  CCScene* running = CCDirector::sharedDirector()->getRunningScene();
  CCArray* children = running ? running->getChildren() : nullptr;
  // The index runs one ahead of the child because it is unsigned. Counting down to 0 ends the
  // loop, and an empty or missing array never enters it.
  for (unsigned i = children ? children->count() : 0; i > 0; --i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i - 1))) return popup;
  }
  return nullptr;
}

namespace {

// Searches depth first, the node itself before its children. A null node, or a child that is not a
// CCNode, casts to null and ends that branch with null.
Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* pickerBelow(CCNode* node) {
  if (auto* picker = dynamic_cast<Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker*>(node)) return picker;
  CCArray* children = node ? node->getChildren() : nullptr;
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* picker = pickerBelow(dynamic_cast<CCNode*>(children->objectAtIndex(i)))) return picker;
  }
  return nullptr;
}

}  // namespace

Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* GuildSceneTest::openPicker() {
  return pickerBelow(CCDirector::sharedDirector()->getRunningScene());
}

// A failed ASSERT leaves only this method, and the calling test carries on unless it checks for
// the failure.
void GuildSceneTest::choosePickerRow(int row, float rowHeight) {
  Zorvik::CCB::Parts::Scroll::CCBPartsScrollPicker* picker = openPicker();
  ASSERT_NE(nullptr, picker) << "no picker is open";
  testsupport::advanceSeconds(0.5f);  // the opening timeline
  CCScrollView* drum = picker->getDrumRollScroll();
  ASSERT_NE(nullptr, drum);
  // Row 0 lies at the minimum offset and each further row adds one height: with a minimum of -200
  // and rows of 40, row 2 gives -120.
  drum->setContentOffset(CCPoint(0, drum->minContainerOffset().y + row * rowHeight));
  testsupport::advanceFrames(2);
  m_finger.tap(picker->getDecideButton());
  testsupport::advanceSeconds(1.0f);  // the closing timeline reports the row
}

// The "(none)" text keeps a missing popup or label apart from one whose text is empty.
std::string GuildSceneTest::popupText(CCBPartsPopupMaster* popup) {
  if (!popup || !popup->getContainerStringLabel()) return "(none)";
  return popup->getContainerStringLabel()->getString();
}

// Does nothing if the popup or the button of this type is missing, so a test notices that only
// through its next expectation.
void GuildSceneTest::answerPopup(CCBPartsPopupMaster* popup, int type) {
  if (!popup || !popup->getButton(type)) return;
  m_finger.tap(popup->getButton(type));
  testsupport::advanceSeconds(0.5f);
}

}  // namespace guildtest
