// @file The scene-intercept tests' fixture.
#include "tests/intercept/InterceptTestKit.h"

#include "Classes/SceneManager/SceneInterceptRows.h"
#include "Classes/ccb/scene/downloading/DownloadingFeature.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/DownLoadWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "data/local/OResouceData.h"
#include "data/local/OtherDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "engine/scene/CCScene.h"

namespace intercepttest {

// Prepares and clears away what the scene intercept tests share. SetUp adds layouts, scene
// constants and a fresh intercept manager to the download fixture and puts scene 1000 on screen as
// the starting point; TearDown takes this apart while the scene manager still exists. A test calls
// changeScene, then waits with landsOn or runUntil, or lets a fixed second pass with settle. The
// other helpers prepare versions and server files, read the running scene and the log, and press
// the popup's button.
void InterceptTest::SetUp() {
  apitest::DownloadTest::SetUp();
  // Changes to home land on home here; the arrival chain's row would divert them.
  SceneInterceptRows::get().removeRow(DownloadingFeature::kSceneIdHome);
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  SceneConst::destroyInstance();
  SceneConst::createInstance()->create();
  SceneInterceptManager::releaseManager();
  // The collectors are kept outside the manager instance. They are set aside here, so that none
  // runs during a test, and put back in TearDown.
  m_featureCollectors = SceneInterceptManager::collectors();
  SceneInterceptManager::collectors() = {};
  SceneInterceptManager::registerWith(scenes());
  // Every downloaded kind is stored at version 0, so the gate waits only for what a test announces.
  for (int kind : { Data::OResouceData::kMasterData, Data::OResouceData::kImageResource,
                    Data::OResouceData::kSoundResource, Data::OResouceData::kCcbiResource }) {
    storeVersion(kind, 0);
  }
  runBasicScene(1000);
  // Cleared last, so that logLinesContaining does not count lines from the set-up.
  engine::LogRecorder::getInstance()->clear();
}

void InterceptTest::TearDown() {
  // Brings back the registration whose home row SetUp removed.
  DownloadingFeature::registerFeature();
  SceneInterceptManager::releaseManager();
  SceneInterceptManager::collectors() = m_featureCollectors;
  // The intercept manager has just been released, so the scene manager must not call it as its
  // handler any more.
  scenes()->setInterceptHandler(nullptr);
  // The base scene leaves while the scene manager still exists.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  // The replacement takes effect with the next frame, so one has to run before the base tear-down.
  testsupport::advanceFrames(1);
  apitest::DownloadTest::TearDown();
  SceneConst::destroyInstance();
}

// Puts a scene on screen without changeScene, so no intercept takes part. For the same reason the
// current id has to be set by hand.
void InterceptTest::runBasicScene(int id) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(640, 1136);
  // Show-all takes the smaller scale: 640 / 320 = 2 against 1136 / 544, about 2.09.
  view->setDesignResolutionSize(320, 544, kResolutionShowAll);
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(id));
  testsupport::advanceFrames(1);
  scenes()->setCurrentSceneId(id);
}

SceneManager* InterceptTest::scenes() { return SceneManager::getInstance(); }

SceneInterceptManager* InterceptTest::intercept() { return SceneInterceptManager::sharedManager(); }

int InterceptTest::runningSceneId() {
  auto* scene = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  // Gives -1 when the running scene is not a BasicScene.
  return scene ? scene->getSceneId() : -1;
}

// Waits for a different scene object, not just for the id, so a change from a scene to the same id
// is noticed too. Call it right after changeScene: if the new scene is already running, it counts
// as the old one and the wait fails.
bool InterceptTest::landsOn(int id) {
  CCScene* before = CCDirector::sharedDirector()->getRunningScene();
  const bool landed = runUntil([id, before] {
    return CCDirector::sharedDirector()->getRunningScene() != before && runningSceneId() == id &&
           scenes()->getCurrentSceneId() == id && scenes()->getNextSceneId() == -1;
  });
  if (!landed) {
    // Reports the state behind each of the four conditions, so a failure shows which one did not
    // hold.
    ADD_FAILURE() << "running " << runningSceneId() << ", current " << scenes()->getCurrentSceneId() << ", next "
                  << scenes()->getNextSceneId() << ", same scene " << (CCDirector::sharedDirector()->getRunningScene() == before);
  }
  return landed;
}

// Gives unwanted effects, such as a second request, time to show before a test counts.
void InterceptTest::settle() { testsupport::advanceSeconds(1.0f); }

size_t InterceptTest::logLinesContaining(const std::string& text) {
  return engine::LogRecorder::getInstance()->countContaining(text);
}

void InterceptTest::announceSchool(int version) {
  Data::DownLoadGameData versions;
  // The first four versions match the 0 that SetUp stores, so the gate has at most the fifth to
  // wait for.
  versions.versions = { 0, 0, 0, 0, version };
  Data::GameDataManager::sharedManager()->setDownLoadGameData(versions);
}

void InterceptTest::storeVersion(int group, int version) { Work::DownLoadWork::saveVersion(group, version); }

std::string InterceptTest::serveFile(const std::string& name, const std::string& bytes) {
  m_server.setReply("/files/" + name, testsupport::LoopbackReply::file(bytes));
  return m_server.url("/files/" + name);
}

// Looks at the direct children of the running scene and returns the first popup in child order. A
// scene must be running.
CCBPartsPopupMaster* InterceptTest::openPopup() {
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* popup = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) return popup;
  }
  return nullptr;
}

// False means that nothing was tapped because the popup or its neutral button is missing. After a
// tap, frames still have to run before the scene it leads to is there.
bool InterceptTest::tapNeutralButton() {
  CCBPartsPopupMaster* popup = openPopup();
  if (!popup || !popup->getButton(PopupMasterTypes::kNeutral)) return false;
  testsupport::TouchSimulator().tap(popup->getButton(PopupMasterTypes::kNeutral));
  return true;
}

}  // namespace intercepttest
