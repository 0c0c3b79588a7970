// @file The app-shell test fixture.
#include "tests/appshell/AppShellTest.h"

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneHistory.h"
#include "Classes/SceneManager/SceneKeepData.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothContactLog.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace appshelltest {

namespace {

// Builds the app shell before each test and takes it down afterwards. The scene graph is reset
// before the singletons are dropped, on both paths, and dropping them in SetUp too means that
// instances left by earlier code are not reused. SetUp then creates the scene tables before the
// scene manager, and runBasicScene starts the first scene on top of them.
void dropSingletons() {
  SceneManager::destroyInstance();
  SceneConst::destroyInstance();
  Data::GameDataManager::destroyInstance();
  SceneKeepData::destroyInstance();
  ZelvothContactLog::releaseInstance();
  ZelvothTime::destroyInstance();
  Data::MDataManager::destroyInstance();
}

}  // namespace

void AppShellTest::SetUp() {
  engine::LogRecorder::getInstance()->setEcho(false);
  testsupport::resetScene();
  dropSingletons();
  SceneConst::createInstance()->create();
  SceneManager::createInstance()->create();
  // The reporter captures this fixture, so TearDown must take it away again before the fixture is
  // destroyed.
  SceneHistory::setReporter([this](const std::string& key, long value) { m_crashKeys[key] = value; });
  // Comes last so that lines logged during set-up do not count in assertionsContaining.
  engine::LogRecorder::getInstance()->clear();
}

void AppShellTest::TearDown() {
  testsupport::resetScene();
  SceneHistory::setReporter(nullptr);
  dropSingletons();
  engine::LogRecorder::getInstance()->clear();
  engine::LogRecorder::getInstance()->setEcho(true);
}

BasicScene* AppShellTest::runBasicScene(int id, CCSize frame) {
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  view->setFrameSize(frame.width, frame.height);
  // Picks the taller design size for long screens: 640 x 1136 has a ratio of 1.775 and gets 320 x
  // 544, while 640 x 960 has 1.5 and gets 320 x 480.
  const bool tall = frame.height / frame.width > 1.7f;
  view->setDesignResolutionSize(320, tall ? 544 : 480, kResolutionShowAll);
  BasicScene* scene = BasicScene::create(id);
  CCDirector::sharedDirector()->runWithScene(scene);
  frames(1);
  return scene;
}

// Gives null when no scene runs or the running one is not a BasicScene.
BasicScene* AppShellTest::runningBasicScene() const {
  return dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
}

void AppShellTest::frames(int count) { testsupport::advanceFrames(count); }

size_t AppShellTest::assertionsContaining(const std::string& text) {
  size_t count = 0;
  for (const std::string& line : engine::LogRecorder::getInstance()->assertions()) {
    if (line.find(text) != std::string::npos) ++count;
  }
  return count;
}

}  // namespace appshelltest
