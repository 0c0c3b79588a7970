// @file The memory monitor at launch and in the relay scene: its figures and the check of its existence.
#include "Classes/SceneManager/BasicRelayScene.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/MemoryDebug.h"
#include "Classes/core/bridge/PlatformUtil.h"
#include "Classes/core/main.h"
#include "engine/base/CCLog.h"
#include "engine/scene/CCDirector.h"
#include "tests/layoutscenes/LayoutScenesTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"

namespace layoutscenestest {
namespace {

// Puts the game through its launch and its relay scene and checks the memory monitor by the
// figures it holds and by one logged assertion, the text below. The tests enter a relay through
// enterRelay, then count those log lines or read the monitor. Platform figures are set by hand
// through PlatformUtil, so they have to be set before the start, relay or check that should pick
// them up.
constexpr const char* kNotMade = "Assert failed: 未生成だよ";

class MemoryMonitorTest : public LayoutScenesTest {
 protected:
  static size_t notMadeLines() { return logLinesContaining(kNotMade); }

  // Enters a relay scene towards `next` as the running scene (one frame: its first update does nothing).
  static void enterRelay(int next) {
    CCDirector* director = CCDirector::sharedDirector();
    BasicRelayScene* relay = BasicRelayScene::create(next);
    // replaceScene needs a running scene to replace, so a test that has none yet goes through
    // runWithScene.
    if (director->getRunningScene()) {
      director->replaceScene(relay);
    } else {
      director->runWithScene(relay);
    }
    frames(1);
  }
};

TEST_F(MemoryMonitorTest, AfterLaunchSceneChangesAndRelaysFindTheMonitor) {
  testsupport::resetScene();
  CCDirector::sharedDirector()->setOpenGLView(nullptr);
  nativeInit(640, 1136);
  frames(3);
  ASSERT_TRUE(MemoryDebug::isCreated());
  SceneManager::getInstance()->changeScene(3000, true);
  testsupport::advanceSeconds(0.6f);
  enterRelay(3000);
  frames(2);
  EXPECT_EQ(0u, notMadeLines());
}

TEST_F(MemoryMonitorTest, ARelayWithoutTheMonitorSaysSoOnceAndDoesNotMakeIt) {
  runBasicScene(1000);
  // Lines logged while the base scene was set up are dropped here, so the count of one below
  // belongs to the relay alone.
  engine::LogRecorder::getInstance()->clear();
  enterRelay(1000);
  EXPECT_EQ(1u, notMadeLines());
  EXPECT_FALSE(MemoryDebug::isCreated());
}

TEST_F(MemoryMonitorTest, TheRelayStoresThePlatformFiguresAndChecksKeepTheExtremes) {
  // These figures must be in place before start, which takes the first snapshot; the maximum of
  // 500 below rests on them.
  PlatformUtil::setMemorySizes(500, 100);
  MemoryDebug* memory = MemoryDebug::sharedMemoryDebug();
  memory->create();
  memory->start();
  runBasicScene(1000);
  PlatformUtil::setMemorySizes(400, 120);
  enterRelay(1000);
  EXPECT_EQ(400, CCDirector::sharedDirector()->getFreeMemorySize());
  EXPECT_EQ(120, CCDirector::sharedDirector()->getResidentMemorySize());
  EXPECT_EQ(400, memory->getFreeMemory());
  EXPECT_EQ(120, memory->getResidentMemory());

  struct Figures {
    int freeSize;
    int residentSize;
  };
  // With the earlier readings, free memory runs 500, 400, 300, 350, 450 and resident 100, 120,
  // 150, 90, 130. The extremes, 300 and 150, lie in the middle of the run, so a monitor that kept
  // just its first or last reading would fail.
  for (Figures figures : { Figures { 300, 150 }, Figures { 350, 90 }, Figures { 450, 130 } }) {
    PlatformUtil::setMemorySizes(figures.freeSize, figures.residentSize);
    memory->check();
  }
  EXPECT_EQ(300, memory->getMinFreeMemory());
  // The first snapshot, taken at start, still holds the largest free figure.
  EXPECT_EQ(500, memory->getMaxFreeMemory());
  EXPECT_EQ(150, memory->getMaxResidentMemory());
  EXPECT_EQ(450, memory->getFreeMemory());
  EXPECT_EQ(130, memory->getResidentMemory());
  EXPECT_EQ(0u, notMadeLines());
}

}  // namespace
}  // namespace layoutscenestest
