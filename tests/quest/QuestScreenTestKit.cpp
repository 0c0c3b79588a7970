// @file The chapter screens' test fixture.
#include "tests/quest/QuestScreenTestKit.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "Classes/SceneManager/BasicScene.h"
#include "Classes/SceneManager/SceneConst.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/Work/TutorialWork.h"
#include "Classes/ccb/parts/popup/CCBPartsPopupMaster.h"
#include "Classes/ccb/scene/quest/QuestManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/master/MDataManager.h"
#include "data/master/card/MCard.h"
#include "data/master/common/MBanner.h"
#include "data/master/common/MConfig.h"
#include "data/master/common/MMessage.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/quest/MQuestArea.h"
#include "data/master/quest/MQuestCardVariety.h"
#include "data/master/quest/MQuestChapter.h"
#include "data/user/IUser.h"
#include "data/user/IUserConsumeItem.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserQuest.h"
#include "data/user/IUserStatus.h"
#include "data/user/UserDataManager.h"
#include "engine/base/CCArray.h"
#include "engine/platform/CCUserDefault.h"
#include "engine/scene/CCDirector.h"
#include "engine/scene/CCEGLView.h"
#include "engine/scene/CCScene.h"
#include "tests/support/FrameStepper.h"
#include "tests/support/MasterRows.h"
#include "tests/support/SceneTest.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace questtest {

// Runs from the outside in: the server fixture, the layout files, the scene table, then empty
// tables and the default player. A failed ASSERT leaves this method, and gtest then skips the test
// body.
void QuestScreenTest::SetUp() {
  apitest::ApiTest::SetUp();
  std::string failed;
  ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
  // Dropped before it is created, so nothing from an earlier test is carried over.
  SceneConst::destroyInstance();
  SceneConst::createInstance()->create();
  // Returning true marks the change as dealt with, so the current scene stays and the test reads
  // the requested ids, in order, from m_scenes.
  SceneManager::getInstance()->setInterceptHandler([this](int id) {
    m_scenes.push_back(id);
    return true;
  });
  // The tables start empty and have to exist before a row goes in. IUserStatus is absent from the
  // list because questPoints() creates it.
  testsupport::createMasterTable<MConfig>();
  testsupport::createMasterTable<IUser>();
  testsupport::createMasterTable<IUserConsumeItem>();
  testsupport::createMasterTable<MConsumeItem>();
  testsupport::createMasterTable<MCard>();
  testsupport::createMasterTable<MQuestChapter>();
  testsupport::createMasterTable<MQuestArea>();
  testsupport::createMasterTable<MQuestCardVariety>();
  testsupport::createMasterTable<IUserQuest>();
  testsupport::createMasterTable<IUserMainMission>();
  testsupport::createMasterTable<MBanner>();
  testsupport::createMasterTable<MMessage>();
  // Main mission 1 is the player's progress that chapter() refers to: a chapter asking for mission
  // 2 stays locked.
  IUserMainMission mission;
  mission.mainMissionId = 1;
  mission.statusType = 1;
  testsupport::insertRow(mission);
  questPoints(100);
  guideStep(100);
  MyPageManager::sharedManager()->setMyPageParamForTests(Work::APIMyPageParam());
}

// The order matters: the test's scene goes first, while the managers it may still use exist, and
// the base fixture goes last.
void QuestScreenTest::TearDown() {
  // The director swaps scenes at the next frame, so the single frame is what lets go of the test's
  // scene.
  CCDirector::sharedDirector()->replaceScene(CCScene::create());
  testsupport::advanceFrames(1);
  Data::GameDataManager::sharedManager()->clearQuestGameData();
  Data::GameDataManager::sharedManager()->setAppVersionFlag(false);
  // The shared manager outlives the test, so its parameters are put back to the defaults.
  MyPageManager::sharedManager()->setMyPageParamForTests(Work::APIMyPageParam());
  // A test that never got as far as starting a quest may have no manager to release.
  if (QuestManager::hasManager()) QuestManager::releaseManager();
  apitest::ApiTest::TearDown();
}

// The clock has to be set after destroyInstance(), since sharedTime() then works on a new object
// that knows nothing of the earlier setting. Time that passed in a test before this call is lost.
void QuestScreenTest::reload() {
  Data::MDataManager::destroyInstance();
  Data::UserDataManager::destroyInstance();
  ZelvothTime::destroyInstance();
  ZelvothTime::sharedTime()->setNowTimeServer("2026-12-30T12:00:00");
}

// Writes three linked rows: the chapter, its area and its character card. Chapter 3, for example,
// gets "title_3.png", card 503 and character 53. The rows only reach the game's holders at the
// next reload(), which openScene() does.
void QuestScreenTest::chapter(int id, int type, int cost, int mission) {
  MQuestChapter row;
  row.chapterId = id;
  row.chapterType = type;
  row.vitalCost = cost;
  // The sequence equals the id, so the order of the chapters does not depend on the order in which
  // a test adds them.
  row.chapterSeq = id;
  row.precondMissionId = mission;
  // Has to stay equal to the cardId of the card row below, or the chapter points to a card that
  // does not exist.
  row.chapterCharacterCardId = id + 500;
  std::snprintf(row.chapterTitle, sizeof row.chapterTitle, "第%d章", id);
  std::snprintf(row.chapterTitleImg1, sizeof row.chapterTitleImg1, "title_%d.png", id);
  std::snprintf(row.chapterTitleImg2, sizeof row.chapterTitleImg2, "subtitle_%d.png", id);
  std::snprintf(row.chapterTopBgImg, sizeof row.chapterTopBgImg, "bg_%d.jpg", id);
  // The burst check looks for the layout "CCBPartsQuest" + this prefix.
  std::strcpy(row.characterAttackEffectImagePrefix, "BossDev");
  // A period wide enough to contain the fixture's clock, so no chapter is closed because of its
  // dates.
  std::strcpy(row.fromDatetime, "2020-01-01T00:00:00");
  std::strcpy(row.toDatetime, "2099-01-01T00:00:00");
  testsupport::insertRow(row);
  // Area 1 of type 1 is also what played() writes into the player's row; change both together.
  MQuestArea area;
  area.chapterId = id;
  area.chapterType = type;
  area.questAreaId = 1;
  area.questAreaType = 1;
  area.seqNo = 1;
  area.totalTapCount = 20;
  testsupport::insertRow(area);
  MCard card;
  card.cardId = id + 500;
  card.characterId = id + 50;
  testsupport::insertRow(card);
}

// Expects chapter() to have been called with the same id, since the row refers to that chapter's
// area.
void QuestScreenTest::played(int id, int clears) {
  IUserQuest row;
  row.chapterId = id;
  row.currentQuestAreaId = 1;
  row.questAreaType = 1;
  row.clearCount = clears;
  testsupport::insertRow(row);
}

// Creates the table anew, so the row from SetUp() does not stay beside the new one.
void QuestScreenTest::questPoints(int points) {
  testsupport::createMasterTable<IUserStatus>();
  IUserStatus status;
  status.maxVital = points;
  // The recovery time lies years before the fixture's clock, so the points count as fully
  // recovered and the maximum is also what the player holds.
  std::strcpy(status.maxVitalRecoveryTime, "2020-01-01T00:00:00");
  testsupport::insertRow(status);
}

// The registration at 11:00 is one hour before the clock's 12:00, so 23 of the 24 hours are left.
void QuestScreenTest::beginnerPlayer() {
  IUser user;
  std::strcpy(user.registerDatetime, "2026-12-30T11:00:00");
  testsupport::insertRow(user);
  // The first entry names its pair type because nested braces alone give the loop no type to
  // deduce.
  for (const auto& [key, value] : { std::pair<const char*, const char*> { "BEGINNER_EFFECTIVE_TERM_HOURS", "24" },
                                    { "BEGINNER_QUEST_USE_VITAL_DIVISOR", "3" } }) {
    MConfig row {};
    std::snprintf(row.configKeyType, sizeof row.configKeyType, "%s", key);
    std::snprintf(row.value, sizeof row.value, "%s", value);
    testsupport::insertRow(row);
  }
}

// Stored in the user defaults and not in a table, so reload() leaves it as it is.
void QuestScreenTest::guideStep(int step) {
  CCUserDefault::sharedUserDefault()->setIntegerForKey(Work::TutorialWork::kLossTimeProgressKey, step);
}

// Reads the data before it builds the scene, so a test has to insert its rows before this call.
// Gives null when the running scene is not a BasicScene or has no layout root.
CCNode* QuestScreenTest::openScene(int sceneId) {
  reload();
  CCEGLView* view = CCEGLView::sharedOpenGLView();
  // The screen size is set before the scene is created, so the layout is built for the tall
  // screen.
  view->setFrameSize(testsupport::kTallFrame.width, testsupport::kTallFrame.height);
  view->setDesignResolutionSize(testsupport::kTallDesign.width, testsupport::kTallDesign.height, kResolutionShowAll);
  CCDirector::sharedDirector()->replaceScene(BasicScene::create(sceneId));
  // The new scene becomes the running one only at a frame; without it the cast below would look at
  // the previous scene.
  testsupport::advanceFrames(1);
  auto* basic = dynamic_cast<BasicScene*>(CCDirector::sharedDirector()->getRunningScene());
  return basic ? basic->getLayoutRoot() : nullptr;
}

// Looks only at the direct children of the running scene and goes on to the end, so the last match
// wins. A scene has to be running.
CCBPartsPopupMaster* QuestScreenTest::popup() {
  CCArray* children = CCDirector::sharedDirector()->getRunningScene()->getChildren();
  CCBPartsPopupMaster* found = nullptr;
  // The array can be null for a node without children; the test in the condition then skips the
  // loop.
  for (unsigned i = 0; children && i < children->count(); ++i) {
    if (auto* made = dynamic_cast<CCBPartsPopupMaster*>(children->objectAtIndex(i))) found = made;
  }
  return found;
}

// Asks hasManager() first, so that merely asking does not call sharedManager() while there is no
// manager.
bool QuestScreenTest::started() { return QuestManager::hasManager() && QuestManager::sharedManager()->isBusy(); }

}  // namespace questtest
