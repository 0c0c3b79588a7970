// @file Scene 7008 over the development layouts: starting gauges, taps and skips, boss turns in a row, the result timelines and the popups and stories that follow, with the manual clock and the touch simulator.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupButton.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestBossZv.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/quest/QuestTestKit.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using questtest::bossTurn;

using Boss = CCBSceneQuestBossZv;

// The scene timelines are 0.4 s, the figure's 0.2 s; "BossDamaged" comes 0.2 s into the attack.
constexpr float kEntry = 0.45f;
// From a turn's start to its gauge's report: 0.2 s to the keyframe (or the figure's end), then
// 0.5 s of scaling after the 1.0 s pause.
constexpr float kTurn = 1.8f;

// The tests run the real scene from a hand-made record: record() fills the shared quest data,
// open() builds the scene from it, and the clock is then moved by hand between taps. record() has
// to come before the first open(), because the gauges already carry the record's numbers after one
// frame. What follows a fight is read from m_scenes, from the popup on the running scene and from
// QuestManager.
class QuestBossSceneTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    // Requested scene ids are only collected here for comparison. open() hands 7008 straight to
    // the director, so it does not appear in the list.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_scenes.push_back(id);
      return true;
    });
  }
  void TearDown() override {
    // The boss scene goes first: replaceScene() takes effect on the next frame, so one frame is
    // stepped before the quest data and the manager it works with are released.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    Data::GameDataManager::sharedManager()->clearQuestGameData();
    if (QuestManager::hasManager()) QuestManager::releaseManager();
    apitest::ApiTest::TearDown();
  }
  // The hand-over record of a boss area: area `area` of `areas`, the development figure.
  static Data::QuestGameData* record(std::vector<Work::Turn> turns, unsigned area = 2, int areas = 3,
                                     const char* figure = "BossDev") {
    Data::GameDataManager::sharedManager()->setQuestGameData(0, Work::QUEST_CHAPTER_TYPE_NORMAL, false);
    Data::QuestGameData* made = Data::GameDataManager::sharedManager()->getQuestGameData();
    // Zero means an ordinary entry; a non-zero flag, such as the 61 left after an ending, makes
    // the scene hand over to a story at once.
    made->noticeFlag = 0;
    made->areaNumber = area;
    made->areaCount = areas;
    made->hasBoss = true;
    std::snprintf(made->boss.imagePath, sizeof made->boss.imagePath, "%s", figure);
    std::snprintf(made->boss.bossName, sizeof made->boss.bossName, "%s", "大魔獣");
    Work::BossResult& result = made->executeResult.questResult.bossResult;
    // The count is taken before the move, since turns no longer holds its elements afterwards.
    result.turnCount = static_cast<int>(turns.size());
    result.turnList = std::move(turns);
    return made;
  }
  // Returns null when the running scene or its layout root is of another type, so callers assert
  // on it. The view is sized before the scene is built, and the one frame stepped makes the
  // replaced scene the running one.
  Boss* open() {
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
    view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(7008));
    testsupport::advanceFrames(1);
    auto* basic = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    return basic ? dynamic_cast<Boss*>(basic->getLayoutRoot()) : nullptr;
  }
  static void settle(float seconds) { testsupport::advanceSeconds(seconds); }
  static void tap(Boss* boss) { testsupport::TouchSimulator().tap(boss->getChildByTag(devlayouts::kBossTapButtonTag)); }
  static void skip(Boss* boss) { testsupport::TouchSimulator().tap(boss->getChildByTag(devlayouts::kBossSkipButtonTag)); }
  static CCBPartsPopupMaster* popup() {
    CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
    CCBPartsPopupMaster* found = nullptr;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      // No break here: with several popups among the children, the last one in the list wins.
      if (auto* made = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = made;
    }
    return found;
  }
  // An ASSERT in this helper leaves only the helper, so the test itself goes on after a failure.
  // The second at the end gives the popup time to close and its successor time to appear; callers
  // must then fetch popup() again.
  static void press(PopupMasterTypes::PopupButtonType type) {
    CCBPartsPopupMaster* shown = popup();
    ASSERT_NE(nullptr, shown);
    ASSERT_NE(nullptr, shown->getButton(type));
    testsupport::TouchSimulator().tap(shown->getButton(type));
    settle(1.0f);
  }

  std::vector<int> m_scenes;
};

TEST_F(QuestBossSceneTest, ABossFirstTurnStartsTheGaugesBeforeItsAttackAndWaitsForATap) {
  // Each turn names the attacker, then the points left to the deck and to the boss, then the
  // damage. The starting values are worked back from that: the deck had 400 + 100 = 500, and the
  // boss, first hit in the third turn, had 500 + 300 = 800.
  record({ bossTurn("BOSS", 400, 800, 100), bossTurn("BOSS", 300, 800, 100), bossTurn("DECK", 300, 500, 300),
           bossTurn("DECK", 300, 0, 500, "WIN") });
  Boss* boss = open();
  ASSERT_NE(nullptr, boss);
  EXPECT_EQ(800, boss->getBossGauge()->getValueMax());
  EXPECT_EQ(800, boss->getBossGauge()->getValue());
  EXPECT_EQ(500, boss->getDeckGauge()->getValueMax());
  EXPECT_EQ(500, boss->getDeckGauge()->getValue());
  EXPECT_FALSE(boss->isTapButtonShown());

  settle(kEntry);
  EXPECT_TRUE(boss->isTapButtonShown()) << "shown after the entry, though a boss turn comes first";
  EXPECT_TRUE(boss->isTapReady());
  settle(2.0f);
  EXPECT_EQ(0, boss->getTurnIndex()) << "the first turn waits for the tap, idle rounds do nothing";

  tap(boss);
  EXPECT_FALSE(boss->isTapButtonShown());
  settle(kTurn);
  EXPECT_EQ(400, boss->getDeckGauge()->getValue());
  // The second boss turn plays at once, without a tap.
  settle(kTurn);
  EXPECT_EQ(2, boss->getTurnIndex());
  EXPECT_EQ(300, boss->getDeckGauge()->getValue());
  // The deck turn after it: the button 0.2 s after the gauge's pause.
  EXPECT_TRUE(boss->isTapReady());
  EXPECT_FALSE(boss->isTapButtonShown());
  settle(0.25f);
  EXPECT_TRUE(boss->isTapButtonShown());
  EXPECT_EQ(2, boss->getTurnIndex());

  tap(boss);
  // The extra 0.3 s covers the 0.2 s before the button comes back, which the next tap needs.
  settle(kTurn + 0.3f);
  EXPECT_EQ(500, boss->getBossGauge()->getValue());
  tap(boss);
  settle(kTurn);
  EXPECT_EQ(0, boss->getBossGauge()->getValue());
  // Four turns were played and the step into the result counts as one more, hence 5 and not 4.
  EXPECT_EQ(5, boss->getTurnIndex()) << "past the last turn: the result";
}

TEST_F(QuestBossSceneTest, SkipDuringTheEntryJumpsToTheLastTurnAndAWinOnAMiddleAreaOffersTheNextStep) {
  Data::QuestGameData* made =
      record({ bossTurn("DECK", 500, 600, 200), bossTurn("BOSS", 420, 600, 80), bossTurn("DECK", 420, 0, 600, "WIN") });
  Work::Reward reward;
  // One default reward is enough to make the list non-empty, which puts the reward popup in front
  // of the next-step popup.
  made->executeResult.questResult.chapterRewardList.push_back(reward);
  Boss* boss = open();
  ASSERT_NE(nullptr, boss);
  EXPECT_EQ(800, boss->getBossGauge()->getValue());
  settle(0.1f);
  skip(boss);
  // The skip came 0.1 s into the 0.4 s entry, and no time passes before these checks: the gauges
  // jump straight to the last turn's figures, 0 for the boss and 420 for the deck.
  EXPECT_EQ(0, boss->getBossGauge()->getValue());
  EXPECT_EQ(420, boss->getDeckGauge()->getValue());
  EXPECT_FALSE(boss->getChildByTag(devlayouts::kBossSkipButtonTag)->isVisible());
  settle(kTurn + 1.0f);
  // The rewards first, then the next step.
  ASSERT_NE(nullptr, popup());
  EXPECT_EQ(1000, popup()->getTag());
  press(PopupMasterTypes::kNeutral);
  ASSERT_NE(nullptr, popup());
  EXPECT_EQ(1100, popup()->getTag());
  press(PopupMasterTypes::kPositive);
  EXPECT_TRUE(QuestManager::hasManager() && QuestManager::sharedManager()->isBusy()) << "the start flow restarts";
  EXPECT_TRUE(m_scenes.empty());
}

TEST_F(QuestBossSceneTest, AWinOnTheLastAreaPlaysTheEndingThenTheFollowUpThenTheThumbnails) {
  Data::QuestGameData* made = record({ bossTurn("DECK", 500, 0, 600, "WIN") }, 3, 3);
  made->hasNovel5 = true;
  made->novel5.novelId = 51;
  made->hasNovel6 = true;
  made->novel6.novelId = 61;
  Boss* boss = open();
  ASSERT_NE(nullptr, boss);
  // Known from the record at entry, before any turn has been played: this is area 3 of 3.
  EXPECT_TRUE(boss->isChapterFinished());
  settle(kEntry);
  tap(boss);
  settle(kTurn + 1.0f);
  ASSERT_EQ(std::vector<int> { 150 }, m_scenes);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // The follow-up story's id is parked in the record's flag, and the second open() below relies on
  // it, as record() is not called again.
  EXPECT_EQ(61, data->getQuestGameData()->noticeFlag);

  // The story returns to 7008, whose entry hands the follow-up over at once.
  m_scenes.clear();
  Boss* again = open();
  ASSERT_NE(nullptr, again);
  EXPECT_FALSE(again->isVisible());
  EXPECT_EQ(std::vector<int> { 150 }, m_scenes);
}

TEST_F(QuestBossSceneTest, ALossOffersRetryTrainingAndHomeEvenWithoutLoop2) {
  struct Case {
    PopupMasterTypes::PopupButtonType button;
    std::vector<int> scenes;
    bool restarts;
  };
  // Positive restarts the start flow without a scene change, neutral goes to scene 2000 and
  // negative to scene 1000.
  const Case cases[] = {
    { PopupMasterTypes::kPositive, {}, true },
    { PopupMasterTypes::kNeutral, { 2000 }, false },
    { PopupMasterTypes::kNegative, { 1000 }, false },
  };
  for (const Case& c : cases) {
    m_scenes.clear();
    // A manager left busy by the retry case would make the next case look like a restart.
    if (QuestManager::hasManager()) QuestManager::releaseManager();
    record({ bossTurn("BOSS", 0, 700, 500, "LOSE") }, 2, 3, "BossDevNoLoop2");
    Boss* boss = open();
    ASSERT_NE(nullptr, boss);
    settle(kEntry);
    tap(boss);
    settle(kTurn + 1.0f);
    ASSERT_NE(nullptr, popup()) << c.button;
    ASSERT_NE(nullptr, popup()->getButton(PopupMasterTypes::kNeutral)) << "three buttons";
    // The development popup has no small buttons, so the three-button popup's answers are given
    // to the scene as the popup gives them.
    CCBPartsPopupMaster* shown = popup();
    if (c.button == PopupMasterTypes::kPositive) boss->pressedPopupPositiveButton(shown);
    if (c.button == PopupMasterTypes::kNegative) boss->pressedPopupNegativeButton(shown);
    if (c.button == PopupMasterTypes::kNeutral) boss->pressedPopupNeutralButton(shown);
    EXPECT_EQ(c.scenes, m_scenes) << c.button;
    // The hasManager() test comes first so that sharedManager() is not asked when no manager
    // exists.
    EXPECT_EQ(c.restarts, QuestManager::hasManager() && QuestManager::sharedManager()->isBusy()) << c.button;
  }
}

TEST_F(QuestBossSceneTest, AFightWithoutTurnsIsLostAfterTheEntryWithNoTapButton) {
  // With no turns there is no last turn to carry a WIN, so the scene goes from its entry to the
  // loss without waiting for a tap.
  record({});
  Boss* boss = open();
  ASSERT_NE(nullptr, boss);
  settle(kEntry);
  EXPECT_FALSE(boss->isTapButtonShown());
  EXPECT_FALSE(boss->isTapReady());
  settle(0.5f);
  ASSERT_NE(nullptr, popup()) << "the retry popup";
  EXPECT_NE(nullptr, popup()->getButton(PopupMasterTypes::kNeutral));
}

}  // namespace
