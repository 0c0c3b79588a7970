// @file Scene changes through the scene manager and the base scene: history, indicator, fades, groups, exits.
#include <cstring>

#include "Classes/SceneManager/BasicRelayScene.h"
#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneLoaderRegistry.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/TalkWork.h"
#include "Classes/ccb/parts/common/CCBPartsTouchGuard.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/Util.h"
#include "Classes/core/ZelvothContactLog.h"
#include "data/master/MDataManager.h"
#include "data/master/produceevent/MProduceEventData.h"
#include "data/work/CommonDataWork.h"
#include "engine/base/CCArray.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCString.h"
#include "engine/event/CCNotificationCenter.h"
#include "engine/input/CCTouchDispatcher.h"
#include "engine/layout/CCLayerLoader.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCLayerColor.h"
#include "tests/appshell/AppShellTest.h"
#include "tests/support/JavaCallRecorder.h"
#include "tests/support/LayoutBuilder.h"

namespace appshelltest {
namespace {

// Drives the scene manager through real scene changes and checks what the running scene, the crash
// keys, the indicator and the shared game data look like afterwards. A test starts a base scene,
// asks the manager for a change and then steps frames, because the swap happens on a later frame
// and not inside the call. Checks placed before frames(1) therefore see the old scene, and those
// after it the new one. The fixture ships small layouts where a test needs them, and the counter
// below records notifications in the fade test.
class NotificationCounter : public CCObject {
 public:
  // Called through callfuncO_selector, so the signature must keep its one CCObject* parameter even
  // though only the number of calls matters.
  void heard(CCObject* /*object*/) { ++m_count; }
  int m_count { 0 };
};

class SceneChangeTest : public AppShellTest {
 protected:
  // The loader registry is reached through static calls and outlives a test, so each name added
  // here is taken out again; otherwise a later test that expects a missing loader would find one.
  void TearDown() override {
    for (const char* name : m_registered) SceneLoaderRegistry::remove(name);
    AppShellTest::TearDown();
  }

  SceneManager* manager() const { return SceneManager::getInstance(); }
  Data::GameDataManager* data() const { return Data::GameDataManager::sharedManager(); }
  static bool touchOn() { return CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents(); }
  // Needs a running scene, as the pointer is used unchecked. A base scene carries its scene id as
  // its tag, which is why the tests compare this value with ids.
  int runningTag() const { return CCDirector::sharedDirector()->getRunningScene()->getTag(); }

  // A shipped layout for the class `className`, registered as a plain layer.
  void shipLayout(const char* className, const testsupport::LayoutNode& root, bool registerClass = true) {
    // Writes the layout into the test bundle as className plus ".ccbi". With registerClass false
    // only the file exists, which lets a test separate a missing layout from a missing loader.
    testsupport::LayoutBuilder builder;
    builder.root(root);
    builder.writeTo(m_files.bundle(), std::string(className) + ".ccbi");
    if (!registerClass) return;
    SceneLoaderRegistry::add<CCLayerLoader>(className);
    // Only the pointer is kept until TearDown, so className has to outlive the test body; the
    // callers pass string literals.
    m_registered.push_back(className);
  }

  // The tags 900 and 901 and the heights 500 and 20 are what the tall-screen test looks up and
  // computes with, so a change here must be carried over there.
  static testsupport::LayoutNode layoutWithHeaderAndFooter(const char* className) {
    testsupport::LayoutNode root(className);
    root.child(testsupport::LayoutNode("CCNode").tag(900).position(160, 500));
    root.child(testsupport::LayoutNode("CCNode").tag(901).position(160, 20));
    return root;
  }

  std::vector<const char*> m_registered;
};

// Eleven changes overflow the ten places, so id 1 drops out and 2 becomes the oldest. The history
// runs from oldest to newest while the crash keys run the other way: sceneId0 is 1001, sceneId1 is
// 600 and sceneId9 is 2.
TEST_F(SceneChangeTest, TheHistoryKeepsTheLastTenIdsForTheCrashReporter) {
  runBasicScene(1000);
  const int ids[] = { 1, 2, 101, 102, 120, 150, 300, 350, 500, 600, 1001 };
  for (int id : ids) {
    ASSERT_TRUE(manager()->changeScene(id, false));
    // One frame completes an unfaded change, so the next request starts from the scene just
    // entered.
    frames(1);
  }
  ASSERT_EQ(10u, manager()->getHistory().ids().size());
  EXPECT_EQ(2, manager()->getHistory().ids().front());
  EXPECT_EQ(1001, m_crashKeys["sceneId"]);
  EXPECT_EQ(1001, m_crashKeys["sceneId0"]);
  EXPECT_EQ(600, m_crashKeys["sceneId1"]);
  EXPECT_EQ(2, m_crashKeys["sceneId9"]);
  EXPECT_EQ(0u, m_crashKeys.count("sceneId10"));
  EXPECT_EQ(1001, runningTag());
}

// Shows are counted but share one guard: three shows give 3, one hide leaves 2 with the same guard
// in place, and the forced hide drops straight to 0 and removes it.
TEST_F(SceneChangeTest, TheIndicatorCountsShowsAndHides) {
  runBasicScene(1000);
  for (int i = 0; i < 3; ++i) manager()->showLoadingIndicator(true, false);
  // One guard holds the touches off the screen while the indicator shows.
  CCNode* guard = runningBasicScene()->getChildByTag(SceneManager::kTagTouchGuard);
  EXPECT_NE(nullptr, dynamic_cast<CCBPartsTouchGuard*>(guard));
  CCArray* children = runningBasicScene()->getChildren();
  int guards = 0;
  // The children are walked one by one because getChildByTag returns a single node and would not
  // reveal a second guard with the same tag.
  for (unsigned int i = 0; children && i < children->count(); ++i) {
    guards += dynamic_cast<CCBPartsTouchGuard*>(children->objectAtIndex(i)) ? 1 : 0;
  }
  EXPECT_EQ(1, guards);
  manager()->hideLoadingIndicator();
  EXPECT_EQ(2, manager()->getIndicatorCount());
  EXPECT_EQ(guard, runningBasicScene()->getChildByTag(SceneManager::kTagTouchGuard));
  manager()->hideLoadingIndicatorForced();
  EXPECT_EQ(0, manager()->getIndicatorCount());
  EXPECT_EQ(nullptr, runningBasicScene()->getChildByTag(SceneManager::kTagTouchGuard));
  // Hiding at zero, plainly or forced, must leave the count at 0; at -1 the next show would only
  // bring it back to 0.
  manager()->hideLoadingIndicator();
  EXPECT_EQ(0, manager()->getIndicatorCount());
  manager()->hideLoadingIndicatorForced();
  EXPECT_EQ(0, manager()->getIndicatorCount());

  // A change shows it twice; the next scene hides it twice once it has entered.
  manager()->changeScene(2, false);
  EXPECT_EQ(2, manager()->getIndicatorCount());
  frames(1);
  EXPECT_EQ(0, manager()->getIndicatorCount());
}

// The indicator's name is chosen when the change is requested, so no frames are needed between the
// three changes. Event 7 has a row and yields its suffix, 12 images and the image folder; event 8
// has none and yields a null name with 0 images, as does the change to scene 2.
TEST_F(SceneChangeTest, TheProduceEventScreenLoadsWithTheEventsOwnAnimation) {
  testsupport::JavaCallRecorder java;
  java.onStatic("org/zelvoth/app/ZelvothBridge", "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
  runBasicScene(1000);
  MProduceEvent event;
  event.eventId = 7;
  event.loadingAnimationImgCount = 12;
  std::strcpy(event.loadingAnimationFileSuffix, "produce07");
  Data::MDataManager::sharedManager()->getMProduceEventData()->setMProduceEvent(event);
  // Selects which event the manager looks up; it must match the eventId of the row stored just
  // above.
  data()->setProduceEventId(7);

  manager()->changeScene(SceneManager::kSceneIdProduceEvent, false);
  data()->setProduceEventId(8);  // an event without a row: the default indicator
  manager()->changeScene(SceneManager::kSceneIdProduceEvent, false);
  manager()->changeScene(2, false);
  const std::vector<testsupport::JavaCall> calls = java.callsTo("setIndicatorName");
  // An ASSERT, because the lines below index into calls and would read past its end if fewer were
  // recorded.
  ASSERT_EQ(3u, calls.size());
  EXPECT_EQ("produce07", calls[0].arguments.at(0).asString());
  EXPECT_EQ(12, calls[0].arguments.at(1).asInt());
  EXPECT_EQ(m_files.writablePath() + "image/", calls[0].arguments.at(2).asString());
  for (size_t i = 1; i < calls.size(); ++i) {
    EXPECT_TRUE(calls[i].arguments.at(0).isNull());
    EXPECT_EQ(0, calls[i].arguments.at(1).asInt());
  }
}

TEST_F(SceneChangeTest, TheTalkTopLoadsWithTheMessengerAnimation) {
  testsupport::JavaCallRecorder java;
  java.onStatic("org/zelvoth/app/ZelvothBridge", "setIndicatorName", "(Ljava/lang/String;ILjava/lang/String;)V");
  runBasicScene(1000);
  manager()->changeScene(SceneManager::kSceneIdTalkTop, false);
  // Done before the first assertion, since a failed ASSERT leaves the test at once and would skip
  // this clean-up.
  Work::TalkWork::destroyInstance();
  const std::vector<testsupport::JavaCall> calls = java.callsTo("setIndicatorName");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ("messagesplash", calls.back().arguments.at(0).asString());
  EXPECT_EQ(1, calls.back().arguments.at(1).asInt());
}

// Until the frame runs, 2 is only the next id and scene 1000 is still running. Afterwards 2 is
// current, 1000 is previous and the next id is back at -1, the value for no pending change.
TEST_F(SceneChangeTest, AChangeWithoutFadeSwapsTheSceneOnTheNextFrame) {
  runBasicScene(1000);
  EXPECT_EQ(1000, manager()->getCurrentSceneId());
  // Raises the popup count so that the 0 checked after the change shows that changing scenes
  // resets it.
  Util::addCurrentShowPopupCount();
  manager()->changeScene(2, false);
  EXPECT_EQ(2, manager()->getNextSceneId());
  EXPECT_EQ(1000, runningTag());
  frames(1);
  EXPECT_EQ(2, runningTag());
  EXPECT_EQ(2, manager()->getCurrentSceneId());
  EXPECT_EQ(1000, manager()->getPreviousSceneId());
  EXPECT_EQ(-1, manager()->getNextSceneId());
  EXPECT_EQ(0, Util::getCurrentShowPopupCount());
  EXPECT_TRUE(touchOn());
  EXPECT_EQ(nullptr, runningBasicScene()->getChildByTag(BasicScene::kTagFadeLayer));
}

// Follows one faded change from end to end: the layer over the old scene goes from opacity 0 to
// 255, the scenes swap, and the new scene's own layer fades away. Touches are off from the request
// until that second fade is done.
TEST_F(SceneChangeTest, AFadedChangeKeepsInputOffUntilTheNextSceneHasFadedIn) {
  auto* ended = new NotificationCounter();
  auto* started = new NotificationCounter();
  CCNotificationCenter* center = CCNotificationCenter::sharedNotificationCenter();
  center->addObserver(ended, callfuncO_selector(&NotificationCounter::heard), "scene_end_action_started", nullptr);
  center->addObserver(started, callfuncO_selector(&NotificationCounter::heard), "scene_start_action_finished", nullptr);

  BasicScene* first = runBasicScene(1000);
  manager()->changeScene(2, true);
  // The end notice is sent inside changeScene itself, before any frame has run.
  EXPECT_EQ(1, ended->m_count);
  EXPECT_FALSE(touchOn());
  auto* fade = dynamic_cast<CCLayerColor*>(first->getChildByTag(BasicScene::kTagFadeLayer));
  ASSERT_NE(nullptr, fade);
  EXPECT_EQ(0, fade->getOpacity());

  int opaqueFrame = 0;
  // The limit of 30 frames ends the loop if the fade never completes; opaqueFrame then stays 0 and
  // the assertion below fails.
  for (int frame = 1; frame <= 30 && !opaqueFrame; ++frame) {
    frames(1);
    if (fade->getOpacity() == 255) opaqueFrame = frame;
  }
  ASSERT_GT(opaqueFrame, 0);
  // A fade of 0.15 seconds at 60 frames per second takes 9 frames. The tolerance of 1.5 accepts 8
  // to 10, so rounding of the frame time does not break the test.
  EXPECT_NEAR(0.15 * 60, opaqueFrame, 1.5);
  // The next scene is built on the second frame after the fade-out ends.
  frames(1);
  EXPECT_EQ(1000, runningTag());
  EXPECT_FALSE(touchOn());
  frames(1);
  ASSERT_EQ(2, runningTag());
  BasicScene* next = runningBasicScene();
  auto* fadeIn = dynamic_cast<CCLayerColor*>(next->getChildByTag(BasicScene::kTagFadeLayer));
  ASSERT_NE(nullptr, fadeIn);
  EXPECT_FALSE(touchOn());
  // Taken as a base value because the counter may already have heard a start notice from the first
  // scene; only the increase by one belongs to this fade-in.
  const int startedBefore = started->m_count;
  int clearFrame = 0;
  for (int frame = 1; frame <= 30 && !clearFrame; ++frame) {
    frames(1);
    if (touchOn()) clearFrame = frame;
  }
  EXPECT_NEAR(0.15 * 60, clearFrame, 1.5);
  EXPECT_EQ(startedBefore + 1, started->m_count);
  // The layer is hidden rather than removed at the end of the fade-in, so the pointer can still be
  // read here.
  EXPECT_FALSE(fadeIn->isVisible());
  EXPECT_EQ(0, manager()->getIndicatorCount());

  // The counters leave the center before they are released, so that no later notification calls a
  // freed object; release then gives up the reference held since new.
  center->removeAllObservers(ended);
  center->removeAllObservers(started);
  ended->release();
  started->release();
}

// Each change compares the group being left with the group entered. From 2 to 6 and from 24 to 2
// the kizuna data stays; from 2 to 24 and from 2 to 13 it goes. Leaving 6 clears the novel data
// alone.
TEST_F(SceneChangeTest, ChangesClearTheGroupLeftByTheGroupRules) {
  Data::KizunaBurstResponseGameData kizuna;
  kizuna.entries.push_back({ 1, 2, 3 });
  // The getter's bool answer tells whether data is stored; the filled copy in out is thrown away.
  auto hasKizuna = [this] {
    Data::KizunaBurstResponseGameData out;
    return data()->getKizunaBurstResponseGameData(&out);
  };
  auto hasNovel = [this] {
    Data::NovelGameData out;
    return data()->getNovelGameData(&out);
  };

  runBasicScene(2301);  // card list, group 2
  data()->setKizunaBurstResponseGameData(&kizuna);
  data()->setNovelGameDataWithNovelId(5, 2301, 2302);
  manager()->changeScene(150, false);  // the story, group 6
  frames(1);
  EXPECT_TRUE(hasKizuna());
  manager()->changeScene(2302, false);  // back to the cards: the story's group goes
  frames(1);
  EXPECT_FALSE(hasNovel());
  EXPECT_TRUE(hasKizuna());
  manager()->changeScene(2300, false);  // card detail, group 24 on top of the cards
  frames(1);
  EXPECT_FALSE(hasKizuna());  // 2 -> 24 leaves group 2
  // The step to group 24 has just cleared this data, so it is stored again to give the next change
  // something it could wrongly clear.
  data()->setKizunaBurstResponseGameData(&kizuna);
  manager()->changeScene(2301, false);  // leaving group 24 clears nothing
  frames(1);
  EXPECT_TRUE(hasKizuna());
  manager()->changeScene(2303, false);  // group 13
  frames(1);
  EXPECT_FALSE(hasKizuna());
}

TEST_F(SceneChangeTest, AnIdAboveTheLastIsLoggedAndStillChangedTo) {
  runBasicScene(1000);
  manager()->changeScene(100000, false);
  frames(1);
  // At least one, not exactly one, since several table lookups during a change can each log the
  // unknown id.
  EXPECT_GE(assertionsContaining("不正なシーンID"), 1u);
  EXPECT_EQ(100000, runningTag());
}

// On the tall screen the scene moves up by 32, the header by another 32 (500 to 532) and the
// footer down by 32 (20 to -12). Added to the scene's own 32, the footer is back at 20 and the
// header reaches 564, so the extra 64 opens between them.
TEST_F(SceneChangeTest, TallLayoutsMoveTheirHeaderAndFooterApartOnTallScreens) {
  shipLayout("CCBSceneMypage", layoutWithHeaderAndFooter("CCBSceneMypage"));
  shipLayout("CCBSceneLoginStamp", layoutWithHeaderAndFooter("CCBSceneLoginStamp"));
  struct Case {
    int id;
    CCSize frame;
    float sceneY;
    float headerY;
    float footerY;
  };
  const Case cases[] = {
    { 1000, CCSize(640, 1136), 32, 532, -12 },  // tall layout, tall screen
    { 1000, CCSize(640, 960), 0, 500, 20 },     // tall layout, normal screen
    { 1001, CCSize(640, 1136), 32, 500, 20 },   // normal layout, tall screen
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each row needs its own frame size, so the scene of the previous row is cleared away before a
    // new one is run.
    testsupport::resetScene();
    BasicScene* scene = runBasicScene(c.id, c.frame);
    ASSERT_NE(nullptr, scene->getLayoutRoot());
    CCNode* header = scene->getLayoutRoot()->getChildByTag(900);
    CCNode* footer = scene->getLayoutRoot()->getChildByTag(901);
    ASSERT_NE(nullptr, header);
    ASSERT_NE(nullptr, footer);
    EXPECT_FLOAT_EQ(c.sceneY, scene->getPosition().y);
    EXPECT_FLOAT_EQ(c.headerY, header->getPosition().y);
    EXPECT_FLOAT_EQ(c.footerY, footer->getPosition().y);
    EXPECT_EQ(100, header->getZOrder());
    EXPECT_EQ(100, footer->getZOrder());
    // The shipped layout has no node 777, so the scene adds it itself. Its order of 50 keeps it
    // below header and footer at 100, on normal screens as well.
    CCNode* marker = scene->getLayoutRoot()->getChildByTag(777);
    ASSERT_NE(nullptr, marker);
    EXPECT_EQ(50, marker->getZOrder());
    EXPECT_EQ(header, manager()->getCommonHeaderNode());
  }
}

// A desktop build that plays before its feature screens exist says once per scene, plainly,
// that the scene has no screen yet, instead of raising the assertion.
TEST_F(SceneChangeTest, ExpectedMissingScreensAreNamedOnceWithoutAnAssertion) {
  // The flag is static and applies to all scenes, so it is switched back before the checks; the
  // next test creates the same id and expects the assertion.
  BasicScene::setMissingScreensExpected(true);
  ASSERT_NE(nullptr, BasicScene::create(31000));
  ASSERT_NE(nullptr, BasicScene::create(31000));
  BasicScene::setMissingScreensExpected(false);
  EXPECT_TRUE(engine::LogRecorder::getInstance()->assertions().empty());
  size_t named = 0;
  for (const auto& line : engine::LogRecorder::getInstance()->lines(engine::LogLevel::Info)) {
    named += line.find("scene 31000 (CCBSceneWarehouse) has no screen in this build yet") != std::string::npos;
  }
  EXPECT_EQ(1u, named);
}

// A missing loader does not stop creation: the scene exists with its tag but without a layout
// root. The problem is recorded once as an assertion and not a second time at Error level.
TEST_F(SceneChangeTest, AnUnregisteredSceneClassOpensAsABaseSceneWithOneError) {
  BasicScene* scene = BasicScene::create(31000);
  ASSERT_NE(nullptr, scene);
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->assertions().size());
  EXPECT_EQ(1u, assertionsContaining("CCBローダーの生成関数が無い"));
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->lines(engine::LogLevel::Error).size());
  EXPECT_EQ(nullptr, scene->getLayoutRoot());
  EXPECT_EQ(31000, scene->getTag());

  // When its layout is shipped, the layout shows as plain nodes.
  shipLayout("CCBSceneWarehouse", layoutWithHeaderAndFooter("CCBSceneWarehouse"), false);
  // Empties the log so that the single assertion counted below comes from the second creation
  // alone.
  engine::LogRecorder::getInstance()->clear();
  scene = BasicScene::create(31000);
  ASSERT_NE(nullptr, scene->getLayoutRoot());
  EXPECT_NE(nullptr, scene->getLayoutRoot()->getChildByTag(900));
  // Finding the layout file does not silence the message, because the class still has no loader.
  EXPECT_EQ(1u, engine::LogRecorder::getInstance()->assertions().size());
}

TEST_F(SceneChangeTest, ARegisteredClassIsCreatedThroughItsLoaderUnderTheLayoutName) {
  // 6008 reads the layout CCBScenePvpBattleAnime with the loader of CCBScenePvpBattleAnimeZv.
  shipLayout("CCBScenePvpBattleAnime", testsupport::LayoutNode("CCBScenePvpBattleAnime"), false);
  SceneLoaderRegistry::add<CCLayerLoader>("CCBScenePvpBattleAnimeZv");
  // Noted by hand because shipLayout was told not to register, and TearDown removes only the names
  // in this list.
  m_registered.push_back("CCBScenePvpBattleAnimeZv");
  BasicScene* scene = BasicScene::create(6008);
  ASSERT_NE(nullptr, scene->getLayoutRoot());
  // The cast shows that the registered loader made the root, as a layout without a loader is built
  // from plain nodes.
  EXPECT_NE(nullptr, dynamic_cast<CCLayer*>(scene->getLayoutRoot()));
  EXPECT_EQ(0u, engine::LogRecorder::getInstance()->assertions().size());
}

// The parameters wait for scene 2, so scene 1000 gets null. Scene 2 can fetch them once; a second
// call returns null again.
TEST_F(SceneChangeTest, SceneParametersReachOnlyTheirTarget) {
  runBasicScene(1000);
  CCDictionary* parameters = CCDictionary::create();
  parameters->setObject(CCString::create("42"), "cardId");
  manager()->setSceneParam(parameters, 2, -1);
  // Changed after the hand-over to show that the manager keeps its own copy: scene 2 still
  // receives "42".
  parameters->setObject(CCString::create("changed"), "cardId");
  EXPECT_EQ(nullptr, manager()->getSceneParam());
  manager()->changeScene(2, false);
  frames(1);
  CCDictionary* received = manager()->getSceneParam();
  ASSERT_NE(nullptr, received);
  EXPECT_STREQ("42", received->valueForKey("cardId")->getCString());
  EXPECT_EQ(nullptr, manager()->getSceneParam());
}

// A true answer replaces the swap, yet changeScene still reports true. The id 5000 does not enter
// the history, and because no new scene arrives to hide the indicator, its count stays at 2. For
// id 2 the handler answers false and the change runs as usual.
TEST_F(SceneChangeTest, InterceptsTakeOverTheChangeWhenTheyAnswerTrue) {
  runBasicScene(1000);
  int asked = 0;
  manager()->setInterceptHandler([&asked](int id) {
    ++asked;
    return id == 5000;
  });
  EXPECT_TRUE(manager()->changeScene(5000, false));
  EXPECT_TRUE(manager()->getHistory().ids().empty());
  EXPECT_EQ(2, manager()->getIndicatorCount());
  frames(1);
  EXPECT_EQ(1000, runningTag());
  EXPECT_TRUE(manager()->changeScene(2, false));
  frames(1);
  EXPECT_EQ(2, runningTag());
  EXPECT_EQ(2, asked);
}

// These exits go without the indicator, and the maintenance one also leaves the sceneId crash key
// unset. The flags and texts are put into the game data, where they outlast the scene being left.
TEST_F(SceneChangeTest, MaintenanceAndForcedUpdateGoStraightToTheTitle) {
  runBasicScene(1000);
  manager()->changeSceneForMaintenance();
  EXPECT_TRUE(data()->isMaintenance());
  EXPECT_EQ(0, manager()->getIndicatorCount());
  EXPECT_EQ(0u, m_crashKeys.count("sceneId"));
  frames(1);
  EXPECT_EQ(2, runningTag());

  manager()->changeSceneForForceUpdate("更新してください", "https://store.example/app");
  EXPECT_TRUE(data()->isForceUpdate());
  EXPECT_EQ("更新してください", data()->getForceUpdateText1());
  EXPECT_EQ("https://store.example/app", data()->getForceUpdateText2());
}

// The error call clears the indicator and only remembers scene 2 as the target. A frame alone
// changes nothing; the popup button's handler starts the change.
TEST_F(SceneChangeTest, ErrorExitsLandOnTheirSceneWhenThePopupIsClosed) {
  runBasicScene(1000);
  manager()->showLoadingIndicator(true, false);
  manager()->changeSceneForError("通信エラー", 2);
  EXPECT_EQ(0, manager()->getIndicatorCount());
  EXPECT_EQ(2, manager()->getErrorNextSceneId());
  frames(1);
  EXPECT_EQ(1000, runningTag());
  manager()->pressedPopupNeutralButton(nullptr);
  frames(1);
  EXPECT_EQ(2, runningTag());
}

TEST_F(SceneChangeTest, ADataMismatchWithTheFixFlagAsksTheTitleToDownloadAgain) {
  MConfig flag;
  std::strcpy(flag.configKeyType, "DATA_MISMATCH_FIX_FLAG");
  std::strcpy(flag.value, "1");
  // The row must be stored before the mismatch is reported, because the value "1" decides whether
  // the title is told to download again.
  Data::CommonDataWork::setMConfig(flag);
  runBasicScene(1000);
  manager()->changeSceneForDataMisMatch();
  EXPECT_TRUE(data()->m_titleDataMismatch);
  EXPECT_EQ(2, manager()->getErrorNextSceneId());
}

// The file has to be decrypted before comparing. Matching its whole content also shows that
// exactly one line was written, with 105, the last argument, after the tag.
TEST_F(SceneChangeTest, AnApiRetryFailureIsWrittenToTheSupportLog) {
  runBasicScene(1000);
  manager()->changeSceneForApiRetryError("再試行の上限です", 2, 105);
  ZelvothContactLog* log = ZelvothContactLog::getInstance();
  const std::string bytes = m_files.writable().read(std::string("zelvothLog/") + log->todayFileName());
  EXPECT_EQ("[API_RETRY_MAX]105\n", ZelvothContactLog::decrypted(bytes, ZelvothContactLog::logKey()));
  EXPECT_EQ(2, manager()->getErrorNextSceneId());
}

// After the first frame the relay scene runs and 1000 has become the previous id. It is still
// running after the second frame, and scene 2 stands after the third.
TEST_F(SceneChangeTest, TheRelaySceneCommitsThePendingChangeOnItsSecondFrame) {
  runBasicScene(1000);
  manager()->setNextSceneId(2);
  CCDirector::sharedDirector()->replaceScene(BasicRelayScene::create(2));
  frames(1);
  EXPECT_EQ(SceneManager::kTagRelayScene, runningTag());
  EXPECT_EQ(1000, manager()->getPreviousSceneId());
  manager()->setNextSceneId(2);  // the base scene's exit reset it
  frames(1);
  EXPECT_EQ(SceneManager::kTagRelayScene, runningTag());
  frames(1);
  EXPECT_EQ(2, runningTag());
  EXPECT_EQ(2, manager()->getCurrentSceneId());
  EXPECT_EQ(0u, assertionsContaining("基本中継シーン以外からの呼び出し"));
  EXPECT_EQ(0u, assertionsContaining("シーン切り替え中じゃない"));

  // Called here from scene 2 with nothing pending, it breaks both conditions at once, so each
  // message appears once; during the proper relay above neither did.
  manager()->changeSceneReally();
  EXPECT_EQ(1u, assertionsContaining("基本中継シーン以外からの呼び出し"));
  EXPECT_EQ(1u, assertionsContaining("シーン切り替え中じゃない"));
}

// With no scene and with a plain CCScene the answer is null both times, but the logged message
// differs, so the log tells the two cases apart. A direct change is refused while the plain scene
// runs.
TEST_F(SceneChangeTest, OnlyABaseSceneCountsAsTheRunningBaseScene) {
  EXPECT_EQ(nullptr, manager()->getRunningBasicScene());
  EXPECT_EQ(1u, assertionsContaining("実行中のシーンが無い"));
  CCScene* plain = CCScene::create();
  CCDirector::sharedDirector()->runWithScene(plain);
  frames(1);
  EXPECT_EQ(nullptr, manager()->getRunningBasicScene());
  EXPECT_EQ(1u, assertionsContaining("シーンが基本シーンじゃない"));
  EXPECT_FALSE(manager()->isRunningBasicScene(plain));
  EXPECT_FALSE(manager()->changeSceneDirect(2, false));

  testsupport::resetScene();
  BasicScene* scene = runBasicScene(1000);
  EXPECT_EQ(scene, manager()->getRunningBasicScene());
  EXPECT_TRUE(manager()->isRunningBasicScene(scene));
  EXPECT_FALSE(manager()->isRunningBasicScene(nullptr));
  // Being a base scene is not enough: this one was created but is not running, so the answer is
  // false.
  EXPECT_FALSE(manager()->isRunningBasicScene(BasicScene::create(2)));
}

}  // namespace
}  // namespace appshelltest
