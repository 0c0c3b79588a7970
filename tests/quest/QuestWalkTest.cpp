// @file The quest walk on its development layouts against a loopback server: the script replayed tap by tap, the held and automatic advance, the popups and the item use's re-send.
#include <gtest/gtest.h>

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
#include "data/master/quest/MQuestChapter.h"
#include "data/master/quest/MQuestEnemy.h"
#include "data/user/IUser.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMoney.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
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

constexpr int kChapter = 3;
constexpr int kArea = 2;

std::string normalSet(const std::vector<const char*>& effects, int exp = 5, int coin = 7) {
  std::string list;
  for (const char* effect : effects) list += std::string(list.empty() ? "" : ",") + "\"" + effect + "\"";
  return "{\"setType\":\"NORMAL_SET\",\"tapCount\":" + std::to_string(effects.size()) + ",\"effectList\":[" + list +
         "],\"perExp\":" + std::to_string(exp) + ",\"perCoin\":" + std::to_string(coin) + "}";
}

std::string dropSet(const char* type, int count) {
  return std::string("{\"setType\":\"EVENT_DROP\",\"dropRewardType\":\"") + type + "\",\"dropRewardCount\":" +
         std::to_string(count) + "}";
}

std::string answer(const std::vector<std::string>& sets) {
  std::string list;
  for (const std::string& set : sets) list += (list.empty() ? "" : ",") + set;
  return okReply("\"chapterId\":0,\"questAreaType\":1,\"questAreaId\":2,\"questResult\":{\"normalResult\":{\"setCount\":" +
                 std::to_string(sets.size()) + ",\"setList\":[" + list + "]}}");
}

class QuestWalkTest : public apitest::ApiTest {
 protected:
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    Data::DatabaseSettings::setFolder(m_sandbox.writablePath());
    SceneConst::destroyInstance();
    SceneConst::createInstance()->create();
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
    row.currentQuestAreaId = kArea;
    row.questAreaType = 1;
    testsupport::createMasterTable<IUserQuest>();
    testsupport::insertRow(row);
    questPoints(60);
    Data::GameDataManager::sharedManager()->setQuestAutoFlag(false);
  }
  void TearDown() override {
    Data::GameDataManager::sharedManager()->setQuestAutoFlag(false);
    CCDirector::sharedDirector()->replaceScene(CCScene::create());
    testsupport::advanceFrames(1);
    apitest::ApiTest::TearDown();
  }
  // The player's quest points, full long ago.
  static void questPoints(int points) {
    testsupport::createMasterTable<IUserStatus>();
    IUserStatus status;
    status.maxVital = points;
    std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
    testsupport::insertRow(status);
    dropDataSingletons();
  }
  static void dropDataSingletons() {
    Data::MDataManager::destroyInstance();
    Data::UserDataManager::destroyInstance();
  }
  Walk* open(const std::string& firstAnswer) {
    m_server.setReply(pathOf(Work::QuestWork::kApiQuestExecute), LoopbackReply::json(firstAnswer));
    Data::GameDataManager::sharedManager()->setQuestGameData(kChapter, Work::QUEST_CHAPTER_TYPE_NORMAL, false);
    CCEGLView* view = CCEGLView::sharedOpenGLView();
    view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
    view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
    CCDirector::sharedDirector()->replaceScene(BasicScene::create(7000));
    testsupport::advanceFrames(1);
    setScene(150);  // requests go out without the data-version gate
    auto* basic = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
    Walk* walk = basic ? dynamic_cast<Walk*>(basic->getLayoutRoot()) : nullptr;
    if (!walk) return nullptr;
    testsupport::advanceFrames(3);
    pump();
    testsupport::advanceFrames(2);
    return walk;
  }
  size_t executions() const { return m_server.requestsTo(pathOf(Work::QuestWork::kApiQuestExecute)).size(); }
  static CCNode* advanceButton(Walk* walk) { return walk->getChildByTag(devlayouts::kWalkAdvanceButtonTag); }
  static void settle(float seconds) { testsupport::advanceSeconds(seconds); }
  static void answerPopup(Walk* walk, PopupMasterTypes::PopupButtonType type) {
    ASSERT_NE(nullptr, walk->getPopup());
    walk->getPopup()->removePopup(type);
    settle(1.0f);
  }

  std::vector<int> m_scenes;
};

TEST_F(QuestWalkTest, ATwoSetAnswerIsReplayedTapByTapAndTheNextExecutionGoesOutAtItsEnd) {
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
  EXPECT_EQ(50, walk->getShownQuestPoints());
  EXPECT_EQ(7, walk->getShownCoins());
  settle(0.5f);
  EXPECT_EQ(Walk::kStateStandby, walk->getState()) << "an attack waits for the next press";
  finger.tap(advanceButton(walk));
  settle(0.5f);
  EXPECT_EQ(2, walk->getAdvanceBar()->getValue());
  // The drop runs without a press: its notice, then the coin popup.
  settle(1.0f);
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupCoin, walk->getPopupType());
  EXPECT_EQ(1u, executions());
  answerPopup(walk, PopupMasterTypes::kPositive);
  pump();
  EXPECT_EQ(2u, executions()) << "kStepEnd asks for the next execution";
}

TEST_F(QuestWalkTest, AHeldButtonRepeatsEveryHalfSecond) {
  Walk* walk = open(answer({ normalSet({ "MIN", "MIN", "MIN", "MIN", "MIN", "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  testsupport::TouchSimulator finger;
  const CCPoint at = testsupport::TouchSimulator::worldCenterOf(advanceButton(walk));
  finger.down(at);
  settle(1.6f);
  EXPECT_EQ(4, walk->getAdvanceBar()->getValue()) << "the press and its repeats at 0.5, 1.0 and 1.5 s";
  finger.up(at);
  settle(1.0f);
  EXPECT_EQ(4, walk->getAdvanceBar()->getValue()) << "no repeat once released";
}

TEST_F(QuestWalkTest, WithAutoOnPopupsAnswerThemselvesAfterASecond) {
  Data::GameDataManager::sharedManager()->setQuestAutoFlag(true);
  Walk* walk = open(answer({ dropSet("NORMAL_COIN", 3) }));
  ASSERT_NE(nullptr, walk);
  settle(0.6f);
  ASSERT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_NE(nullptr, walk->getPopup());
  settle(0.3f);
  EXPECT_NE(nullptr, walk->getPopup()) << "not before a second";
  settle(1.5f);
  pump();
  EXPECT_EQ(2u, executions());
}

TEST_F(QuestWalkTest, WithThreePointsAndACostOfThreeTheQuestPointPopupOpensInsteadOfTheExecution) {
  questPoints(3);
  testsupport::createMasterTable<IUser>();
  IUser user;
  std::strcpy(user.registerDatetime, "2026-12-30T11:00:00");
  testsupport::insertRow(user);
  for (const auto& [key, value] : { std::pair<const char*, const char*>{ "BEGINNER_EFFECTIVE_TERM_HOURS", "24" },
                                    { "BEGINNER_QUEST_USE_VITAL_DIVISOR", "3" } }) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
    std::snprintf(row.value, sizeof row.value, "%s", value);
    testsupport::insertRow(row);
  }
  dropDataSingletons();
  ZelvothTime::destroyInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
  Walk* walk = open(answer({ normalSet({ "MIN" }) }));
  ASSERT_NE(nullptr, walk);
  EXPECT_EQ(-3, walk->getTapCost());
  EXPECT_EQ(0u, executions());
  EXPECT_EQ(Walk::kStatePopup, walk->getState());
  EXPECT_EQ(QuestWalk::kPopupVitalLimit, walk->getPopupType());
}

TEST_F(QuestWalkTest, AFailedItemUseIsSentAgainAndTheWalkKeepsWaiting) {
  questPoints(0);
  IUserConsumeItem potion;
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
  walk->selectUseItemId(1, 1);
  m_server.setReply(pathOf(Work::ItemWork::kApiItemUse), LoopbackReply::dropped());
  answerPopup(walk, PopupMasterTypes::kPositive);
  pump();
  pump();
  EXPECT_EQ(Walk::kStateApiItemUseWait, walk->getState()) << walk->getResult();
  EXPECT_GE(m_server.requestsTo(pathOf(Work::ItemWork::kApiItemUse)).size(), 2u) << "the same use went out again";
  EXPECT_NE(QuestWalk::kResultItemFailure, walk->getResult());
  walk->ApiConnectRetryError();
  EXPECT_EQ(Walk::kStateNone, walk->getState()) << "the road takes over; the walk stops waiting";
}

}  // namespace
