// @file The layout-only scenes: each id opens as its own class on its layout, with the header,
// footer and inner header where the layout has them, and its back button returns through the
// scene manager (the card opening too, outside the tutorial); the debug scenes follow the build
// option.
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/common/CCBSceneLayoutOnly.h"
#include "Classes/ccb/scene/gacha/CCBSceneGachaAnimeCardOpen.h"
#include "Classes/ccb/scene/noveltutorial/TutorialManager.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCLog.h"
#include "engine/ui/CCControlButton.h"
#include "tests/layoutscenes/LayoutScenesTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"

namespace layoutscenestest {
namespace {

constexpr int kOriginSceneId = 1000;

// The scenes that open on their layout alone, by feature.
const std::vector<int> kLayoutOnlyIds {
  4001,  4003,  4004,  4005,  4006,  4007,  4800,  23000, 23001,                       // gacha, costume box
  9000,  9001,  9002,  9003,  20000, 20001, 21000,                                     // community, talk
  3000,  3001,  3002,  3010,  3011,  3012,  22000,                                     // album, viewer
  6003,                                                                                // PvP reward list
  2250,  2350,                                                                         // season party screens
};

// The debug scenes: every id from 90000 to 90018 but 90015, which has no layout row.
std::vector<int> debugIds() {
  std::vector<int> ids;
  for (int id = SceneConst::kSceneIdFirstDebug; id <= SceneConst::kSceneIdLastDebug; ++id) {
    if (id != 90015) ids.push_back(id);
  }
  return ids;
}

// The class name of an object as the scene tables write it (namespaces included).
std::string classNameOf(const CCObject* object) {
  if (!object) return "(none)";
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(*object).name(), nullptr, nullptr, &status),
                                             std::free);
  return status == 0 && name ? name.get() : typeid(*object).name();
}

class LayoutOnlyScenesTest : public LayoutScenesTest {
 protected:
  // Writes the scene's development layout: with header, footer and inner header for the scenes
  // laid out for the tall screen, a title label alone for the others.
  bool writeSceneLayout(int id) const {
    SceneConst* tables = SceneConst::getInstance();
    const bool chrome = tables->getSceneEnable4inch(id);
    writeLayout(tables->getCcbName(id), layouts::scene(tables->getCcbName(id), tables->getSceneName(id), chrome));
    return chrome;
  }

  // From the origin scene, with the fade, to `id`; answers the scene that runs afterwards.
  BasicScene* changeFromOrigin(int id) {
    testsupport::resetScene();
    runBasicScene(kOriginSceneId);
    engine::LogRecorder::getInstance()->clear();
    SceneManager::getInstance()->changeScene(id, true);
    testsupport::advanceSeconds(0.6f);
    return runningBasicScene();
  }

  static size_t linesSayingTheClassIsMissing() {
    return logLinesContaining("opens without its class") + logLinesContaining("has no screen in this build") +
           logLinesContaining("CCBローダーの生成関数が無い");
  }

  // Opens `id` and checks it: its class, its chrome, and the way back.
  void checkOpensAsItsClass(int id) {
    SCOPED_TRACE(id);
    const bool chrome = writeSceneLayout(id);
    BasicScene* scene = changeFromOrigin(id);
    ASSERT_NE(nullptr, scene);
    ASSERT_EQ(id, scene->getSceneId());
    EXPECT_EQ(SceneConst::getInstance()->getCcbLoaderClassName(id), classNameOf(scene->getLayoutRoot()));
    EXPECT_EQ(0u, linesSayingTheClassIsMissing());
    // The layout binds cleanly (the status header's own reads of master tables may log).
    EXPECT_EQ(0u, logLinesContaining("function:onAssignCCBMemberVariable"));
    auto* content = dynamic_cast<CCBSceneLayoutOnly*>(scene->getLayoutRoot());
    ASSERT_NE(nullptr, content);
    if (!chrome) {
      EXPECT_EQ(nullptr, content->getHeader());
      EXPECT_EQ(nullptr, content->getFooter());
      EXPECT_EQ(nullptr, content->getInnerHeader());
      EXPECT_EQ(1u, content->getChildrenCount());
      return;
    }
    EXPECT_EQ(content->getChildByTag(BasicScene::kTagCommonHeader), content->getHeader());
    EXPECT_EQ(content->getChildByTag(BasicScene::kTagCommonFooter), content->getFooter());
    ASSERT_NE(nullptr, content->getInnerHeader());
    ASSERT_NE(nullptr, content->getInnerHeader()->getBackButton());
    const size_t asked = interceptAsked().size();
    testsupport::TouchSimulator().tap(content->getInnerHeader()->getBackButton());
    testsupport::advanceSeconds(0.6f);
    EXPECT_EQ(std::vector<int> { kOriginSceneId },
              std::vector<int>(interceptAsked().begin() + static_cast<long>(asked), interceptAsked().end()));
    ASSERT_NE(nullptr, runningBasicScene());
    EXPECT_EQ(kOriginSceneId, runningBasicScene()->getSceneId());
  }

  void SetUp() override {
    LayoutScenesTest::SetUp();
    writeCommonPartLayouts();
  }
};

TEST_F(LayoutOnlyScenesTest, EachSceneOpensAsItsClassAndItsBackButtonReturnsThroughTheSceneManager) {
  bool sawChrome = false;
  bool sawPlain = false;
  for (int id : kLayoutOnlyIds) {
    (SceneConst::getInstance()->getSceneEnable4inch(id) ? sawChrome : sawPlain) = true;
    checkOpensAsItsClass(id);
  }
  // Both kinds of fixture are in the table.
  EXPECT_TRUE(sawChrome);
  EXPECT_TRUE(sawPlain);
}

TEST_F(LayoutOnlyScenesTest, BackWithNoSceneLeftYetGoesHome) {
  writeSceneLayout(3000);
  runBasicScene(3000);
  SceneManager::getInstance()->setPreviousSceneId(0);
  auto* content = dynamic_cast<CCBSceneLayoutOnly*>(runningBasicScene()->getLayoutRoot());
  ASSERT_NE(nullptr, content);
  ASSERT_NE(nullptr, content->getInnerHeader());
  testsupport::TouchSimulator().tap(content->getInnerHeader()->getBackButton());
  EXPECT_EQ(std::vector<int> { SceneConst::kSceneIdMypage }, interceptAsked());
}

TEST_F(LayoutOnlyScenesTest, TheCardSelectGachaLeavesTheGachaRecordAsItFoundIt) {
  writeSceneLayout(4800);
  runBasicScene(SceneConst::kSceneIdGachaTop);
  const Data::GachaGameDataStruct held {};
  Data::GameDataManager::sharedManager()->setGachaGameData(&held);
  SceneManager::getInstance()->changeScene(4800, true);
  testsupport::advanceSeconds(0.6f);
  ASSERT_EQ(4800, runningBasicScene()->getSceneId());
  Data::GachaGameDataStruct after {};
  EXPECT_TRUE(Data::GameDataManager::sharedManager()->getGachaGameData(&after));
}

TEST_F(LayoutOnlyScenesTest, TheCardOpeningWithoutTheTutorialMarkStaysALayoutOnlyScene) {
  writeLayout("CCBSceneGachaAnimeCardOpen", layouts::scene("CCBSceneGachaAnimeCardOpen", "GachaAnimeCardOpen", true));
  // The tutorial's cards wait in its manager, but the held record is a draw's, not the tutorial's.
  TutorialManager::releaseManager();
  Work::TutorialGachaData card;
  std::snprintf(card.voicePath, sizeof card.voicePath, "%s", "voice_card");
  TutorialManager::sharedManager()->getTutorialGachaList().assign(2, card);
  const Data::GachaGameDataStruct held {};
  Data::GameDataManager::sharedManager()->setGachaGameData(&held);
  BasicScene* scene = changeFromOrigin(4002);
  ASSERT_NE(nullptr, scene);
  auto* content = dynamic_cast<CCBSceneGachaAnimeCardOpen*>(scene->getLayoutRoot());
  ASSERT_NE(nullptr, content);
  EXPECT_EQ(0u, linesSayingTheClassIsMissing());
  EXPECT_FALSE(content->isTutorialDraw());
  const unsigned children = content->getChildrenCount();
  for (int tap = 0; tap < 2; ++tap) {
    testsupport::TouchSimulator().tap(CCPoint(160, 240));
    frames(30);
  }
  EXPECT_EQ(0u, content->getShownIndex());
  EXPECT_EQ(nullptr, content->getTutorial());
  EXPECT_EQ(children, content->getChildrenCount());
  EXPECT_FALSE(TutorialManager::sharedManager()->isGachaStoryStarted());
  for (const auto& playback : m_sound->playbacks()) EXPECT_EQ(std::string::npos, playback.subject.find("voice_card"));
  ASSERT_NE(nullptr, content->getInnerHeader());
  testsupport::TouchSimulator().tap(content->getInnerHeader()->getBackButton());
  testsupport::advanceSeconds(0.6f);
  ASSERT_NE(nullptr, runningBasicScene());
  EXPECT_EQ(kOriginSceneId, runningBasicScene()->getSceneId());
  TutorialManager::releaseManager();
}

#if GAME_DEBUG_TOOLS

TEST_F(LayoutOnlyScenesTest, WithTheDebugToolsEveryDebugSceneOpensAsItsClass) {
  for (int id : debugIds()) checkOpensAsItsClass(id);
}

TEST_F(LayoutOnlyScenesTest, TheRaidBossDebugSceneHasNoClassAndOpensEmpty) {
  EXPECT_EQ(nullptr, SceneConst::getInstance()->getCcbName(90015));
  EXPECT_EQ(nullptr, SceneConst::getInstance()->getCcbLoaderCreateFunc(90015));
  EXPECT_EQ(nullptr, SceneLoaderRegistry::find("CCBSceneRaidBossDebug"));
  BasicScene* scene = changeFromOrigin(90015);
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(90015, scene->getSceneId());
  EXPECT_EQ(nullptr, scene->getLayoutRoot());
  EXPECT_EQ(0u, linesSayingTheClassIsMissing());
}

#else

TEST_F(LayoutOnlyScenesTest, WithoutTheDebugToolsTheDebugScenesOpenAsPlainBaseScenes) {
  for (int id : debugIds()) {
    SCOPED_TRACE(id);
    EXPECT_EQ(nullptr, SceneConst::getInstance()->getCcbLoaderCreateFunc(id));
    writeSceneLayout(id);
    BasicScene* scene = changeFromOrigin(id);
    ASSERT_NE(nullptr, scene);
    EXPECT_EQ(id, scene->getSceneId());
    EXPECT_EQ(nullptr, dynamic_cast<CCBSceneLayoutOnly*>(scene->getLayoutRoot()));
    EXPECT_EQ(1u, assertionsContaining("CCBローダーの生成関数が無い"));
  }
}

#endif

}  // namespace
}  // namespace layoutscenestest
