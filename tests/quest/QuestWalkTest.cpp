// @file The quest walk on its development layouts against a loopback server: the script replayed tap by tap, the held and automatic advance, the popups and the item use's re-send.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/ItemWork.h"
#include "Classes/Work/QuestWork.h"
#include "Classes/ccb/parts/gauge/CCBPartsGaugeBarSprite.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/quest/CCBSceneQuestBattleZv.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/db/DatabaseSettings.h"
#include "data/master/MDataManager.h"
#include "data/user/MyUserData.h"
#include "data/user/UserDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestBoss.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/master/quest/MQuestNovel.h"
#include "data/master/user/MUserLevel.h"
#include "data/user/IUser.h"
#include "data/user/IUserCard.h"
#include "data/user/IUserCardData.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCLabelTTF.h"
#include "engine/scene/CCScene.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"
#include "tools/dev-layouts/QuestDevLayouts.h"

namespace {

using apitest::okReply;
using testsupport::LoopbackReply;
using Walk = CCBSceneQuestBattleZv;

// The literals in answer() repeat this area by hand ("questAreaId":2), so changing kArea means
// changing that string too.
constexpr int kChapter = 3;
constexpr int kArea = 2;

// tapCount is taken from the length of the list, so the two cannot disagree: { "MIN", "MAX" }
// gives tapCount 2 with both names in effectList. An empty list gives tapCount 0 and []. Names go
// in verbatim, without JSON escaping.
std::string normalSet(const std::vector<const char*>& effects, int exp = 5, int coin = 7) {
  std::string list;
  // The empty list marks the first entry, which gets no comma. The explicit std::string is needed
  // because two character pointers cannot be added.
  for (const char* effect : effects) list += std::string(list.empty() ? "" : ",") + "\"" + effect + "\"";
  return "{\"setType\":\"NORMAL_SET\",\"tapCount\":" + std::to_string(effects.size()) + ",\"effectList\":[" + list +
         "],\"perExp\":" + std::to_string(exp) + ",\"perCoin\":" + std::to_string(coin) + "}";
}

// Carries just a type and a count. A step that needs a reward id or the collection flag has to be
// written out by hand, as the card test does.
std::string dropSet(const char* type, int count) {
  return std::string("{\"setType\":\"EVENT_DROP\",\"dropRewardType\":\"") + type + "\",\"dropRewardCount\":" +
         std::to_string(count) + "}";
}

// The execute answer of a normal area; more names the question result's other members.
std::string answer(const std::vector<std::string>& sets, const std::string& more = std::string()) {
  std::string list;
  for (const std::string& set : sets) list += (list.empty() ? "" : ",") + set;
  // more is a run of bare members without a leading comma. It lands beside normalResult, inside
  // questResult: the "]}" before it closes the list and normalResult, the last brace closes
  // questResult.
  return okReply("\"chapterId\":0,\"questAreaType\":1,\"questAreaId\":2,\"questResult\":{\"normalResult\":{\"setCount\":" +
                 std::to_string(sets.size()) + ",\"setList\":[" + list + "]}" + (more.empty() ? "" : ",") + more + "}");
}

class QuestWalkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    // A fatal failure here ends SetUp and gtest skips the test body, so no test runs against a
    // half-written bundle. TearDown still runs.
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    // Comes before the first table is made, so that the rows below go to the sandbox's writable
    // folder.
    Data::DatabaseSettings::setFolder(m_sandbox.writablePath());
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
    // Notes the id of each scene change offered to it and claims the change by returning true.
    // Tests compare the notes in m_scenes with the ids they expect.
    SceneManager::getInstance()->setInterceptHandler([this](int id) {
      m_scenes.push_back(id);
      return true;
    });
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<IUser>();
    testsupport::createMasterTable<IUserMoney>();
    testsupport::createMasterTable<IUserConsumeItem>();
    testsupport::createMasterTable<MConsumeItem>();
    MQuestChapter chapter;
    chapter.chapterId = kChapter;
    chapter.chapterType = 1;
    // The source of the costs the tests check: getTapCost() gives it negated, -10, one tap takes
    // 60 points to 50, and the beginner divisor 3 makes it 10 / 3 = 3 in whole numbers.
    chapter.vitalCost = 10;
    std::strcpy(chapter.characterAttackEffectImagePrefix, "Avatar");
    std::strcpy(chapter.chapterTitle, "第三話");
    testsupport::createMasterTable<MQuestChapter>();
    testsupport::insertRow(chapter);
    MQuestArea area;
    area.chapterId = kChapter;
    area.chapterType = 1;
    area.questAreaId = kArea;
    area.questAreaType = 1;
    area.seqNo = 2;
    area.totalTapCount = 20;
    // Ties the area to the enemy row below, which must carry the same group id.
    area.questEnemyGroupId = 1;
    std::strcpy(area.backgroundImagePath, devlayouts::kWalkBackground);
    testsupport::createMasterTable<MQuestArea>();
    testsupport::insertRow(area);
    MQuestEnemy enemy;
    enemy.questEnemyGroupId = 1;
    enemy.questEnemyId = 1;
    std::strcpy(enemy.imagePath, "EnemyZv");
    testsupport::createMasterTable<MQuestEnemy>();
    testsupport::insertRow(enemy);
    IUserQuest row;
    row.chapterId = kChapter;
    // Puts the player in the area inserted above. The execution sent on opening is for this
    // chapter.
    row.currentQuestAreaId = kArea;
    row.questAreaType = 1;
    testsupport::createMasterTable<IUserQuest>();
    testsupport::insertRow(row);
    // Stays behind the inserts: besides storing the status it drops the data singletons, so the
    // next access builds them anew over the rows above. A test that inserts more rows afterwards
    // has to drop them again before open().
    questPoints(60);
    // The flag lives in GameDataManager, which dropDataSingletons() does not touch, so it would
    // carry over from one test to the next. It is cleared here and again in TearDown.
    Data::GameDataManager::sharedManager()->setQuestAutoFlag(false);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->setQuestAutoFlag(false);
    // The director swaps scenes on its next frame, hence the single step below. The walk is
    // thereby gone before the base class takes down the surroundings it runs in.
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    apitest::ApiTest::TearDown();
  }
  // The player's quest points, full long ago.
  static void questPoints(int points) {
    // Callers count on this leaving an empty table: questPoints(3) after SetUp's 60 must leave one
    // status row with 3 points, not two rows.
    testsupport::createMasterTable<IUserStatus>();
    IUserStatus status;
    // With the recovery time in the past the current points equal the maximum, so this one number
    // sets both: questPoints(60) starts a walk at 60 points.
    status.maxVital = points;
    std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
    testsupport::insertRow(status);
    dropDataSingletons();
  }
  // A player registered an hour ago, in a beginner period of a day that divides the cost by 3.
  static void beginner() {
    testsupport::createMasterTable<IUser>();
    IUser user;
    std::strcpy(user.registerDatetime, "2026-12-30T11:00:00");
    testsupport::insertRow(user);
    // The rows are added to the config table SetUp made. Calling beginner() twice in one test
    // would store both keys twice.
    for (const auto& [key, value] : { std::pair<const char*, const char*>{ "BEGINNER_EFFECTIVE_TERM_HOURS", "24" },
                                      { "BEGINNER_QUEST_USE_VITAL_DIVISOR", "3" } }) {
      // Zero-filled first, since just the key and the value are set below; snprintf cuts at the
      // buffer size and terminates.
      MConfig row {};
      std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
      std::snprintf(row.value, sizeof row.value, "%s", value);
      testsupport::insertRow(row);
    }
    dropDataSingletons();
    // A new clock set to a fixed server time makes the period independent of the machine's date:
    // 12:00 against a registration at 11:00 is one hour into the 24.
    ZelvothTime::destroyInstance();
    ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  }
  static void dropDataSingletons() {
    Data::MDataManager::destroyInstance();
    Data::UserDataManager::destroyInstance();
  }
  // A chapter of its own type with one area of the development background, and the player's row in it.
  static void chapterOfType(int chapterId, int type) {
    MQuestChapter chapter;
    chapter.chapterId = chapterId;
    chapter.chapterType = type;
    chapter.vitalCost = 10;
    std::strcpy(chapter.characterAttackEffectImagePrefix, "Avatar");
    // Inserts into the existing tables instead of making them again, so chapter 3 and its rows
    // stay available beside the new chapter.
    testsupport::insertRow(chapter);
    MQuestArea area;
    area.chapterId = chapterId;
    area.chapterType = type;
    // Derived from the chapter to stay clear of the fixture's area 2: chapter 6 gets area 61,
    // chapter 9 gets 91. The player's row below must use the same formula, or it would point at an
    // area that does not exist.
    area.questAreaId = chapterId * 10 + 1;
    area.questAreaType = 1;
    area.seqNo = 1;
    area.totalTapCount = 20;
    area.questEnemyGroupId = 1;
    std::strcpy(area.backgroundImagePath, devlayouts::kWalkBackground);
    testsupport::insertRow(area);
    IUserQuest row;
    row.chapterId = chapterId;
    row.currentQuestAreaId = chapterId * 10 + 1;
    row.questAreaType = 1;
    testsupport::insertRow(row);
    dropDataSingletons();
  }
  // Opens the walk as the running scene and takes it past its first execution. Rows, points, BP
  // and the auto flag must be in place before the call. Returns null when the running scene has no
  // walk as its layout root, so callers assert on the result first.
  Walk* open(const std::string& firstAnswer, int chapterId = kChapter,
             Work::eQuestChapterType type = Work::QUEST_CHAPTER_TYPE_NORMAL) {
    // Set before the scene exists, because the walk sends its first execution while it opens,
    // without a tap. The reply stays in place for later executions until it is replaced.
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute), LoopbackReply::json(firstAnswer));
    Data::GameDataManager::sharedManager()->setQuestGameData(static_cast<unsigned>(chapterId), type, false);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
    view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(7000));
    // The replacement takes effect on this frame; before it getRunningScene() would still return
    // the previous scene.
    testsupport::advanceFrames(1);
    setScene(150);  // requests go out without the data-version gate
    auto* basic = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    Walk* walk = basic ? dynamic_cast<Walk*>(basic->getLayoutRoot()) : nullptr;
    if (!walk) return nullptr;
    // The frames before pump() let the walk send its request, pump() brings the answer in, and the
    // frames after it let the walk begin the script. With too few quest points nothing is sent and
    // the walk already stands at a popup here.
    testsupport::advanceFrames(3);
    pump();
    testsupport::advanceFrames(2);
    return walk;
  }
  // Counts from the start of the test and is not reset by another open(), so a test with several
  // walks has to compare against an earlier count.
  size_t executions() const { return m_server.requestsTo(pathOf(Work::QuestWork::kApiQuestExecute)).size(); }
  static CCNode* advanceButton(Walk* walk) { return walk->getChildByTag(devlayouts::kWalkAdvanceButtonTag); }
  static void settle(float seconds) { testsupport::advanceSeconds(seconds); }
  // Closes the popup as if the given button had been chosen, then gives the walk a second to
  // react. That second can already bring up the next popup. The assertion leaves just this helper,
  // not the calling test.
  static void answerPopup(Walk* walk, PopupMasterTypes::PopupButtonType type) {
    ASSERT_NE(nullptr, walk->getPopup());
    walk->getPopup()->removePopup(type);
    settle(1.0f);
  }

  // Scene ids in the order the walk asked for them. A test that opens several walks clears the
  // list between them.
  std::vector<int> m_scenes;
};

TEST_F(QuestWalkTest, ATwoSetAnswerIsReplayedTapByTapAndTheNextExecutionGoesOutAtItsEnd) {
  // Starts from 3 so that the 100 checked below has to come from the walk's opening, not from a
  // stored or default value.
  CCUserDefault::sharedUserDefault()->setIntegerForKey("tutorialLossTimeProgress", 3);
  Walk* walk = open(answer({ normalSet({ "MIN", "MAX" }), dropSet("NORMAL_COIN", 3) }));
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(1u, executions());
  CCDictionary* body = bodyOf(pathOf(Work::QuestWork::kApiQuestExecute));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(kChapter, apitest::numberOf(body, "chapterId"));
  EXPECT_EQ(100, CCUserDefault::sharedUserDefault()->getIntegerForKey("tutorialLossTimeProgress", 0));
  EXPECT_EQ(Walk::kStateStandby, walk->getState());
  EXPECT_EQ(-10, walk->getTapCost());
  ASSERT_NE(nullptr, walk->getAvatar());

  testsupport::TouchSimulator finger;
  finger.tap(advanceButton(walk));
  testsupport::advanceFrames(1);
  EXPECT_EQ(Walk::kStateAttack, walk->getState());
  // Both counters move with the tap, not with the end of the attack or a new answer: 60 - 10 = 50
  // points, and 0 + 7 = 7 coins, since the money table is empty and perCoin is 7.
  EXPECT_EQ(50, walk->getShownQuestPoints());
  EXPECT_EQ(7, walk->getShownCoins());
  settle(0.5f);
  EXPECT_EQ(Walk::kStateStandby, walk->getState()) << "an attack waits for the next press";
  finger.tap(advanceButton(walk));
  settle(0.5f);
  // One unit for each tap played: two presses, value 2.
  EXPECT_EQ(2, walk->getAdvanceBar()->getValue());
  // The drop runs without a press: its notice, then the coin popup.
  settle(1.0f);
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupCoin, walk->getPopupType());
  // The script has no step left, yet the open popup holds back the next execution until it is
  // answered.
  EXPECT_EQ(1u, executions());
  answerPopup(walk, PopupMasterTypes::kPositive);
  pump();
  EXPECT_EQ(2u, executions()) << "kStepEnd asks for the next execution";
}

TEST_F(QuestWalkTest, AHeldButtonRepeatsEveryHalfSecond) {
  // Six taps, more than the four expected, so the bar cannot stop at 4 merely because the script
  // ran out.
  Walk* walk = open(answer({ normalSet({ "MIN", "MIN", "MIN", "MIN", "MIN", "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  testsupport::TouchSimulator finger;
  const CCPoint at = testsupport::TouchSimulator::worldCenterOf(advanceButton(walk));
  finger.down(at);
  // Ends between two repeats: the press at 0 s and the repeats at 0.5, 1.0 and 1.5 s fall inside,
  // the one due at 2.0 s does not. The 0.1 s margin keeps frame rounding from changing the count.
  settle(1.6f);
  EXPECT_EQ(4, walk->getAdvanceBar()->getValue()) << "the press and its repeats at 0.5, 1.0 and 1.5 s";
  finger.up(at);
  // Long enough for two more repeats, at 2.0 and 2.5 s, had the hold gone on; the bar would then
  // read 6.
  settle(1.0f);
  EXPECT_EQ(4, walk->getAdvanceBar()->getValue()) << "no repeat once released";
}

TEST_F(QuestWalkTest, WithAutoOnPopupsAnswerThemselvesAfterASecond) {
  Data::GameDataManager::sharedManager()->setQuestAutoFlag(true);
  // A script of a single drop reaches its popup without a press, so whatever follows comes from
  // the automatic advance alone.
  Walk* walk = open(answer({ dropSet("NORMAL_COIN", 3) }));
  ASSERT_NE(nullptr, walk);
  settle(0.6f);
  ASSERT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_NE(nullptr, walk->getPopup());
  settle(0.3f);
  EXPECT_NE(nullptr, walk->getPopup()) << "not before a second";
  // Covers the rest of the popup's second and its closing; the script is then at its end and
  // pump() carries the second execution.
  settle(1.5f);
  pump();
  EXPECT_EQ(2u, executions());
}

// Pins the boundary: the cost is 10 / 3 = 3, and 3 points, exactly the cost, already count as too
// few. The prepared answer is never asked for, so the server sees no execution.
TEST_F(QuestWalkTest, WithThreePointsAndACostOfThreeTheQuestPointPopupOpensInsteadOfTheExecution) {
  questPoints(3);
  beginner();
  Walk* walk = open(answer({ normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(-3, walk->getTapCost());
  EXPECT_EQ(0u, executions());
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupVitalLimit, walk->getPopupType());
}

TEST_F(QuestWalkTest, AFailedItemUseIsSentAgainAndTheWalkKeepsWaiting) {
  // Without any points the walk opens straight at the quest point popup, from which the item use
  // starts.
  questPoints(0);
  IUserConsumeItem potion;
  // The potion belongs to the test's own player, whose id is read from MyUserData and not written
  // as a number.
  potion.userId = Data::MyUserData::getMyUserId();
  potion.itemId = 1;
  potion.count = 2;
  testsupport::insertRow(potion);
  MConsumeItem item;
  item.itemId = 1;
  item.itemCategoryType = 1;
  std::strcpy(item.name, "クエP回復薬");
  testsupport::insertRow(item);
  dropDataSingletons();
  Walk* walk = open(answer({ normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  ASSERT_EQ(QuestWalk::kPopupVitalLimit, walk->getPopupType());
  // The choice must stand before the popup is answered, because the positive answer is what sends
  // the item use.
  walk->selectUseItemId(1, 1);
  // Each item use loses its connection, so the request can never succeed during the test and the
  // walk has to stay in its waiting state.
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse), LoopbackReply::dropped());
  answerPopup(walk, PopupMasterTypes::kPositive);
  // Two rounds: one in which the first use fails, one for the repeated request. The number of
  // repeats depends on timing, so the check below asks for at least two.
  pump();
  pump();
  EXPECT_EQ(Walk::kStateApiItemUseWait, walk->getState()) << walk->getResult();
  EXPECT_GE(m_server.requestsTo(pathOf(Work::ItemWork::kApiItemUse)).size(), 2u) << "the same use went out again";
  EXPECT_NE(QuestWalk::kResultItemFailure, walk->getResult());
  walk->ApiConnectRetryError();
  EXPECT_EQ(Walk::kStateNone, walk->getState()) << "the road takes over; the walk stops waiting";
}

TEST_F(QuestWalkTest, WithAutoOnTheBelovedPopupWaitsTwoSecondsBeforeItAnswersItself) {
  Data::GameDataManager::sharedManager()->setQuestAutoFlag(true);
  Walk* walk = open(answer({ dropSet("CARD_BELOVED_POINT", 2) }));
  ASSERT_NE(nullptr, walk);
  settle(0.6f);
  ASSERT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupBeloved, walk->getPopupType());
  // By now the popup has been open for at least 1.2 s, which is past the one second after which
  // the coin popup answers itself.
  settle(1.2f);
  EXPECT_NE(nullptr, walk->getPopup()) << "still open after more than a second";
  // Together 2.4 s since the popup was seen, enough for the two seconds and the closing.
  settle(1.2f);
  pump();
  EXPECT_EQ(nullptr, walk->getPopup());
  EXPECT_EQ(2u, executions()) << "answered with its first button, the walk went on";
}

TEST_F(QuestWalkTest, ALevelUpRestartsTheExperienceBarWithTheNewMaximum) {
  testsupport::createMasterTable<MUserLevel>();
  // The exp column is a running total, not the need of one level: level 2 begins at 100 and level
  // 3 at 250. The bar's maximum is the difference, 100 - 0 = 100 at level 1 and 250 - 100 = 150 at
  // level 2.
  for (const auto& [level, exp] : { std::pair<int, int>{ 1, 0 }, { 2, 100 }, { 3, 250 } }) {
    MUserLevel row;
    row.level = level;
    row.exp = exp;
    testsupport::insertRow(row);
  }
  // Made again so that this status, level 1 with 90 experience, takes the place of the one SetUp
  // stored.
  testsupport::createMasterTable<IUserStatus>();
  IUserStatus status;
  status.level = 1;
  status.exp = 90;
  status.maxVital = 60;
  std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
  testsupport::insertRow(status);
  dropDataSingletons();
  const std::string levelUp =
      "{\"setType\":\"EVENT_LV_UP\",\"userExp\":130,\"userLevel\":2,\"userMaxVital\":80,\"userVital\":80}";
  // The status after the whole script arrives with the answer, before the first tap. The bar must
  // still open at 90 of 100 and change level when the level-up step plays.
  const std::string after = "\"userInfo\":{\"userStatus\":{\"level\":2,\"exp\":130,\"maxVital\":80,"
                            "\"maxVitalRecoveryTime\":\"2020-01-01T00:00:00\"}}";
  Walk* walk = open(answer({ normalSet({ "MIN" }, 5), levelUp }, after));
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(100, walk->getExpBar()->getValueMax());
  EXPECT_EQ(90, walk->getExpBar()->getValue());
  testsupport::TouchSimulator finger;
  finger.tap(advanceButton(walk));
  testsupport::advanceFrames(1);
  // Counted by the walk from perExp: 90 + 5 = 95.
  EXPECT_EQ(95, walk->getExpBar()->getValue());
  settle(1.5f);
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupLevelUp, walk->getPopupType());
  EXPECT_EQ(150, walk->getExpBar()->getValueMax()) << "level 3 needs 150 more than level 2";
  // 130 in total less the 100 at which level 2 begins.
  EXPECT_EQ(30, walk->getExpBar()->getValue()) << "the experience within the new level";
  EXPECT_EQ(80, walk->getQuepBar()->getValueMax());
  // The level-up refills the points: 50 were left after the tap, and the step's userVital sets 80.
  EXPECT_EQ(80, walk->getShownQuestPoints());
}

TEST_F(QuestWalkTest, TheBpLampsLightOneToNAndAllFiveAboveFive) {
  for (int bp : { 0, 3, 5, 7 }) {
    // Set before open(), so each round checks a new walk that starts with this BP.
    Data::GameDataManager::sharedManager()->setPvpBp(bp);
    Walk* walk = open(answer({ normalSet({ "MIN" }) }));
    ASSERT_NE(nullptr, walk);
    for (int lamp = 0; lamp < QuestWalk::kBpLampCount; ++lamp) {
      // Lamps count from 0, so BP 3 lights lamps 0 to 2. The cap at 5 makes BP 7 look the same as
      // BP 5.
      EXPECT_EQ(lamp < std::min(bp, 5), walk->getBpLed(lamp)->isVisible()) << "BP " << bp << ", lamp " << lamp + 1;
    }
  }
}

TEST_F(QuestWalkTest, TheCountersStopAtTheirMaxima) {
  IUserMoney money;
  // Above the display's maximum but within a 32-bit int even after the tap's 7 coins, so the check
  // meets the display's limit and not an overflow.
  money.coin = 2000000000;
  testsupport::insertRow(money);
  testsupport::createMasterTable<IUserStatus>();
  IUserStatus status;
  status.maxVital = 60;
  status.kizunaPoint = 1500000000;
  std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
  testsupport::insertRow(status);
  dropDataSingletons();
  // Fetched after dropDataSingletons(), which destroys the UserDataManager that hands out this
  // object; cards added earlier would go through an old instance.
  Data::IUserCardData* cards = Data::UserDataManager::sharedManager()->getUserCardData();
  // One card more than the maximum, each with an id of its own so that none replaces another.
  for (int i = 1; i <= QuestWalk::kCardCountMax + 1; ++i) {
    IUserCard card;
    std::snprintf(card.userCardId, sizeof card.userCardId, "%d", i);
    card.cardId = i;
    cards->setIUserCard(card);
  }
  Walk* walk = open(answer({ normalSet({ "MIN" }, 5, 7) }));
  ASSERT_NE(nullptr, walk);
  testsupport::TouchSimulator finger;
  finger.tap(advanceButton(walk));
  testsupport::advanceFrames(1);
  EXPECT_EQ(Walk::kStateAttack, walk->getState());
  EXPECT_EQ(999999999, walk->getShownCoins());
  // The label is checked beside the number, since the limit has to hold for the text the player
  // reads as well.
  EXPECT_EQ("999999999", std::string(walk->getTextCoinValue()->getString()));
  EXPECT_EQ(999999999, walk->getShownKizuna());
  EXPECT_EQ("999999999", std::string(walk->getTextKizunaValue()->getString()));
  EXPECT_EQ(9999, walk->getShownCards());
  EXPECT_EQ("9999", std::string(walk->getTextCardValue()->getString()));
}

TEST_F(QuestWalkTest, TheTimeLimitOfABurstZoneSendsThePlayerBackToTheQuestTop) {
  constexpr int kBurstChapter = 6;
  chapterOfType(kBurstChapter, Work::QUEST_CHAPTER_TYPE_OUTBREAK);
  // The type is given twice, in the chapter row and in the game data passed to open(), and the two
  // must agree.
  Walk* walk = open(answer({ normalSet({ "MIN" }) }), kBurstChapter, Work::QUEST_CHAPTER_TYPE_OUTBREAK);
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(QuestWalk::kZoneBurst, walk->getZone());
  // Called directly in place of waiting for the time limit. The result is set as soon as the popup
  // opens, but the scene change comes with the answer.
  walk->endQuestItemTime();
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupError, walk->getPopupType());
  EXPECT_EQ(QuestWalk::kResultChapterThumbnails, walk->getResult());
  answerPopup(walk, PopupMasterTypes::kNeutral);
  EXPECT_EQ(std::vector<int>{ 7005 }, m_scenes);
}

TEST_F(QuestWalkTest, TheEndOfTheBeginnerPeriodInANormalChapterBringsBackTheFullCost) {
  beginner();
  Walk* walk = open(answer({ normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  ASSERT_EQ(-3, walk->getTapCost());
  // The clock still stands about an hour into the 24-hour period, so the return from -3 to -10
  // comes from this call and not from the time.
  walk->endQuestItemTime();
  EXPECT_EQ(-10, walk->getTapCost());
  EXPECT_EQ(Walk::kStateStandby, walk->getState()) << "no popup outside a timed zone";
  EXPECT_EQ(nullptr, walk->getPopup());
}

TEST_F(QuestWalkTest, AnEventItemDropOpensNoPopupAndTheWalkGoesOn) {
  Walk* walk = open(answer({ dropSet("EVENT_ITEM", 1), normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  // Time for the drop's notice to pass. The walk then goes on to the normal set and waits there
  // for a press.
  settle(1.0f);
  EXPECT_EQ(Walk::kStateStandby, walk->getState());
  EXPECT_EQ(nullptr, walk->getPopup());
  EXPECT_GE(engine::LogRecorder::getInstance()->countContaining("不正なドロップ報酬ID"), 1u);
  testsupport::TouchSimulator finger;
  finger.tap(advanceButton(walk));
  testsupport::advanceFrames(1);
  EXPECT_EQ(Walk::kStateAttack, walk->getState()) << "the next tap plays";
}

TEST_F(QuestWalkTest, AChanceStepOfAnotherChapterTypeShowsNoEffectAndOpensTheChancePopup) {
  // Chapter 9 must exist in the master tables with a type other than that of the walk's chapter 3,
  // because the step names it as its target.
  chapterOfType(9, Work::QUEST_CHAPTER_TYPE_OUTBREAK);
  Walk* walk = open(answer({ "{\"setType\":\"EVENT_CHANCE\",\"burstChapterId\":9,\"burstQuestAreaId\":2}" }));
  ASSERT_NE(nullptr, walk);
  // Kept this short on purpose: an effect playing ahead of the popup would still be running after
  // a tenth of a second.
  settle(0.1f);
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupChance, walk->getPopupType());
  answerPopup(walk, PopupMasterTypes::kNegative);
  pump();
  EXPECT_EQ(2u, executions()) << "declined, the walk went on to the end of its script";
}

TEST_F(QuestWalkTest, ACardThatCompletesTheStudentsIsFollowedOnceByTheCollectionPopup) {
  // Written by hand for the reward id and dropQuestCardCompFlg, which dropSet() does not write.
  // The flag is what brings the second popup.
  const std::string card =
      "{\"setType\":\"EVENT_DROP\",\"dropRewardType\":\"NORMAL_CARD\",\"dropRewardId\":5,\"dropRewardCount\":1,"
      "\"dropQuestCardCompFlg\":true}";
  Walk* walk = open(answer({ card, normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  settle(1.0f);
  ASSERT_EQ(QuestWalk::kPopupCard, walk->getPopupType());
  answerPopup(walk, PopupMasterTypes::kPositive);
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  ASSERT_EQ(QuestWalk::kPopupCardComplete, walk->getPopupType());
  answerPopup(walk, PopupMasterTypes::kNeutral);
  // Back in standby because the normal set is still to be played; with the card as the last step
  // the walk would ask for its next execution instead.
  EXPECT_EQ(Walk::kStateStandby, walk->getState());
  EXPECT_EQ(nullptr, walk->getPopup()) << "no third popup";
}

// The area clear of area 2 of the chapter: the answer moves the player on to area 3 and carries
// the status after it; the scenes the walk leaves to, and whether it sent the boss area's execution.
TEST_F(QuestWalkTest, TheAreaClearDecidesWhereTheWalkGoesNext) {
  struct Case {
    const char* name;
    int nextAreaType;  // 0: no area 3
    // Adds a type 2 story row for area 3, which has to play before the boss scene.
    bool bossStory;
    int clearCount;
    // Quest points the answer reports after the clear. 5 is below the cost of 10, so the walk
    // cannot go on into area 3.
    int pointsAfter;
    std::vector<int> scenes;
    // Executions sent during this case: one from opening the walk, and a second when the walk
    // requests the boss area itself.
    size_t executions;
  };
  const std::vector<Case> cases{
    { "a next normal area reloads the walk", 1, false, 0, 60, { 7000 }, 1 },
    { "a boss area has its execution sent, then the boss", 2, false, 0, 60, { 7008 }, 2 },
    { "a boss with a story plays the story first", 2, true, 0, 60, { 150 }, 2 },
    { "quest points below the cost end at the chapters", 1, false, 0, 5, { 7005 }, 1 },
    { "the last normal area cleared before ends at the chapters", 0, false, 1, 60, { 7005 }, 1 },
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so the scene list is emptied and the area, boss, novel and
    // quest tables are made again; nothing of the previous case may steer the next.
    m_scenes.clear();
    testsupport::createMasterTable<MQuestArea>();
    MQuestArea area;
    area.chapterId = kChapter;
    area.chapterType = 1;
    area.questAreaId = kArea;
    area.questAreaType = 1;
    area.seqNo = 2;
    area.totalTapCount = 20;
    area.questEnemyGroupId = 1;
    std::strcpy(area.backgroundImagePath, devlayouts::kWalkBackground);
    testsupport::insertRow(area);
    if (c.nextAreaType != 0) {
      // The same object is changed and inserted a second time, so area 3 keeps the background,
      // enemy group and tap count of area 2.
      area.questAreaId = kArea + 1;
      area.seqNo = 3;
      area.questAreaType = c.nextAreaType;
      // Refers to the boss row inserted below. An area that is not a boss area gets 0, although
      // the boss row exists in each case.
      area.questBossId = c.nextAreaType == 2 ? 1 : 0;
      testsupport::insertRow(area);
    }
    testsupport::createMasterTable<MQuestBoss>();
    MQuestBoss boss;
    boss.questBossId = 1;
    testsupport::insertRow(boss);
    testsupport::createMasterTable<MQuestNovel>();
    if (c.bossStory) {
      MQuestNovel story;
      story.chapterId = kChapter;
      story.questAreaId = kArea + 1;
      story.questNovelType = 2;
      story.novelId = 77;
      testsupport::insertRow(story);
    }
    testsupport::createMasterTable<IUserQuest>();
    IUserQuest row;
    row.chapterId = kChapter;
    row.currentQuestAreaId = kArea;
    row.questAreaType = 1;
    row.clearCount = c.clearCount;
    row.userId = Data::MyUserData::getMyUserId();
    testsupport::insertRow(row);
    // Comes after the table changes of this case, as it also drops the singletons that may still
    // hold the previous case's rows.
    questPoints(60);
    // Without an area 3 the answer leaves the player in area 2.
    const int nextArea = c.nextAreaType != 0 ? kArea + 1 : kArea;
    const std::string after = "\"userInfo\":{\"userQuest\":{\"userId\":" + std::to_string(row.userId) +
                              ",\"chapterId\":" + std::to_string(kChapter) +
                              ",\"currentQuestAreaId\":" + std::to_string(nextArea) + ",\"questAreaType\":" +
                              std::to_string(c.nextAreaType != 0 ? c.nextAreaType : 1) + ",\"clearCount\":" +
                              std::to_string(c.clearCount) + "},\"userStatus\":{\"maxVital\":" +
                              std::to_string(c.pointsAfter) + ",\"maxVitalRecoveryTime\":\"2020-01-01T00:00:00\"}}";
    std::string lastSet = normalSet({ "MIN" });
    // The set ends with its closing brace, so inserting one place before the end adds a member to
    // the object: ...,"perCoin":7} becomes ...,"perCoin":7,"areaClearFlg":true}.
    lastSet.insert(lastSet.size() - 1, ",\"areaClearFlg\":true");
    const size_t sentBefore = executions();
    Walk* walk = open(answer({ lastSet }, after));
    ASSERT_NE(nullptr, walk) << c.name;
    // Has to follow open(), which sets the reply of this same path itself. From here on an
    // execution gets the answer for boss area 3; the normal areas never ask for it.
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute),
                      LoopbackReply::json(okReply("\"chapterId\":0,\"questAreaType\":2,\"questAreaId\":3,\"questResult\":{}")));
    testsupport::TouchSimulator finger;
    finger.tap(advanceButton(walk));
    settle(2.0f);
    // An area cleared before (clearCount 1) shows no clear popup, and the walk leaves by itself
    // within the two seconds above.
    if (c.clearCount == 0) {
      ASSERT_EQ(QuestWalk::kPopupAreaClear, walk->getPopupType()) << c.name;
      answerPopup(walk, PopupMasterTypes::kPositive);
      // The boss cases wait for the answer to their second execution before they leave; the frames
      // after it let the scene change happen.
      pump();
      testsupport::advanceFrames(2);
    }
    EXPECT_EQ(c.scenes, m_scenes) << c.name;
    EXPECT_EQ(c.executions, executions() - sentBefore) << c.name;
    if (c.bossStory) {
      // The story scene 150 learns from this data what to play and where to go: novel 77, coming
      // from the walk (7000) and going on to the boss (7008).
      Data::NovelGameData story;
      ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&story));
      EXPECT_EQ(77u, story.novelId);
      EXPECT_EQ(7000, story.fromSceneId);
      EXPECT_EQ(7008, story.nextSceneId);
    }
  }
}

// An answer with a bond rise plays the bond animation at its first notice; the step's own popup
// follows when the animation ends or is skipped by a touch-up on the advance button.
TEST_F(QuestWalkTest, TheBondRiseOfAnAnswerPlaysItsAnimationBeforeTheStepsPopup) {
  // Passed to answer() as its extra members, so the rise belongs to the whole answer and not to
  // the coin step.
  const std::string rise = "\"isCardBelovedUp\":true,\"cardBelovedUpResult\":{\"userCardId\":\"uc-9\","
                           "\"cardBelovedAnimationType\":1,\"beforeCardBelovedPoint\":10,\"afterCardBelovedPoint\":40,"
                           "\"maxCardBelovedPoint\":100}";
  for (bool skip : { false, true }) {
    Walk* walk = open(answer({ dropSet("NORMAL_COIN", 3) }, rise));
    ASSERT_NE(nullptr, walk);
    // In the same time a coin drop without a rise is already at its popup; here the animation has
    // taken its place.
    settle(0.6f);
    ASSERT_EQ(Walk::kStateCardBelovedUp, walk->getState()) << skip;
    EXPECT_EQ(nullptr, walk->getPopup());
    if (skip) {
      testsupport::TouchSimulator finger;
      // A tap ends with the touch-up that skips the animation, so two frames are enough to reach
      // the popup, against 1.5 s when it plays out.
      finger.tap(advanceButton(walk));
      testsupport::advanceFrames(2);
    } else {
      settle(1.5f);
    }
    EXPECT_EQ(Walk::kStatePopup, walk->getState()) << skip;
    EXPECT_EQ(QuestWalk::kPopupCoin, walk->getPopupType()) << skip;
  }
}

}  // namespace
