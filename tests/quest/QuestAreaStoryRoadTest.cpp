// @file The main-mission panel's story buttons over loopback: reading the first half accepts the mission and plays its story, reading the second half clears it and plays that one.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MissionRules.h"
#include "Classes/Work/MissionWork.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerAreaInfoNormalStory.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryAdvance.h"
#include "Classes/ccb/parts/quest/CCBPartsQuestRizerStoryReleased.h"
#include "Classes/core/GameDataManager.h"
#include "data/master/MDataManager.h"
#include "data/master/school/MDailyMission.h"
#include "data/master/school/MMainMission.h"
#include "data/master/school/MMainMissionCondition.h"
#include "data/master/talk/MTalkRoom.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMainMissionDetail.h"
#include "data/user/UserDataManager.h"
#include "engine/scene/CCScene.h"
#include "engine/ui/CCControlButton.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"
#include "tests/support/TouchSimulator.h"
#include "tools/dev-layouts/DevLayouts.h"

namespace {

using Story = CCBPartsQuestRizerAreaInfoNormalStory;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;

// Each test runs against one mission, 21 in chapter 5, whose two stories are 801 and 802. A test
// sets the held state, taps the button of the part that state brings up, then checks both the
// request body and the story handed over.
class QuestAreaStoryRoadTest : public apitest::ApiTest {
 protected:
  // The base fixture goes first because the layouts are written into its sandbox. A failed write
  // stops the set-up with the failing name, since the panel is later built from those layouts.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    std::string failed;
    ASSERT_TRUE(devlayouts::writeAll(m_sandbox.bundlePath(), failed)) << failed;
    MyPageManager::destroyInstance();
    testsupport::createMasterTable<MMainMission>();
    testsupport::createMasterTable<MMainMissionCondition>();
    testsupport::createMasterTable<MDailyMission>();
    testsupport::createMasterTable<MTalkRoom>();
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserMainMissionDetail>();
    MMainMission mission;
    mission.mainMissionId = 21;
    mission.questChapterId = 5;
    mission.beforeNovelId = 801;
    mission.afterNovelId = 802;
    std::snprintf(mission.missionName, sizeof mission.missionName, "%s", "第二章　影の図書館");
    testsupport::insertRow(mission);
    // The player's row carries the same id as the master row, 21. That id is what both tests
    // expect back as missionId.
    IUserMainMission row;
    row.mainMissionId = 21;
    testsupport::insertRow(row);
    // Both managers are dropped after the inserts, so their next use starts from the rows seeded
    // above.
    Data::MDataManager::destroyInstance();
    Data::UserDataManager::destroyInstance();
    m_java.recorder().onStatic("org/zelvoth/app/ZelvothBridge", "sendLtv", "(I)V");
  }
  void TearDown() override {
    // The held mission data sits in a shared singleton that outlives the fixture, so it is taken
    // out here to keep it from reaching the next test.
    Data::GameDataManager::sharedManager()->setMissionGameData(nullptr);
    MyPageManager::destroyInstance();
    apitest::ApiTest::TearDown();
  }
  // The mission data is put in place before the panel gets its chapter, because that state decides
  // the story part. With done the progress is 8 of 8 and flagged clear, otherwise 0 of 8. Null
  // comes back if the panel can't be created.
  Story* panel(bool accepted, bool done) {
    Data::MissionGameData held;
    held.missionStatus = accepted ? Work::MissionRules::kStatusAccepted : Work::MissionRules::kStatusNotAccepted;
    Work::MissionProgress progress;
    progress.clearValue = 8;
    progress.currentValue = done ? 8 : 0;
    progress.clearFlg = done;
    held.missionProgressList.push_back(progress);
    Data::GameDataManager::sharedManager()->setMissionGameData(&held);
    Story* made = Story::createFromCCB();
    EXPECT_NE(nullptr, made);
    if (!made) return nullptr;
    scene()->addChild(made);
    made->setChapterId(5, true);
    return made;
  }
  // The first control button of the story part, as its layout places it.
  static CCControlButton* button(CCNode* part, unsigned index) {
    // A null part is accepted and gives null, so a failed cast in the caller ends at its own null
    // check rather than in a crash here.
    CCArray* children = part ? part->getChildren() : nullptr;
    unsigned found = 0;
    for (unsigned i = 0; children && i < children->count(); ++i) {
      auto* each = dynamic_cast<CCControlButton*>(children->objectAtIndex(i));
      // The counter moves only on control buttons, because the cast is tested first. With a
      // sprite, a button and a second button as children, index 1 gives the third child.
      if (each && found++ == index) return each;
    }
    return nullptr;
  }
  // A failed ASSERT leaves only this helper, not the calling test, so the tests call it as their
  // last step.
  void expectStory(unsigned novelId) {
    Data::NovelGameData novel;
    ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&novel));
    EXPECT_EQ(novelId, novel.novelId);
    EXPECT_EQ(Story::kReturnScene, novel.fromSceneId);
    EXPECT_EQ(Story::kReturnScene, novel.nextSceneId);
    const auto& asked = SceneManager::getInstance()->getHistory().ids();
    ASSERT_FALSE(asked.empty());
    // Only the latest scene request counts; earlier entries in the history are ignored.
    EXPECT_EQ(Story::kSceneStory, asked.back());
  }
};

TEST_F(QuestAreaStoryRoadTest, TheFirstHalfAcceptsTheMissionThenPlaysItsStory) {
  Story* story = panel(false, false);
  ASSERT_NE(nullptr, story);
  // The cast doubles as a check of the state: a mission not yet accepted must show the advance
  // part, and any other part ends as a null button.
  CCControlButton* read = button(dynamic_cast<CCBPartsQuestRizerStoryAdvance*>(story->getStoryPart()), 0);
  ASSERT_NE(nullptr, read);
  // The reply has to be ready before the tap, because the tap is what starts the accept request.
  m_server.setReply(pathOf(Work::MissionWork::kApiAccept), LoopbackReply::gzip(okReply("")));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  testsupport::TouchSimulator finger;
  finger.tap(read);
  pump();
  // The body is looked up after pump(), and a null one means that no accept request was recorded.
  CCDictionary* body = bodyOf(pathOf(Work::MissionWork::kApiAccept));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(21.0, numberOf(body, "missionId"));
  EXPECT_EQ(1.0, numberOf(body, "missionType"));
  expectStory(801);
}

// Accepted with 8 of 8 done brings up the released part. Its button must ask for the clear call
// instead of the accept call and lead to story 802, the mission's afterNovelId.
TEST_F(QuestAreaStoryRoadTest, TheSecondHalfClearsTheMissionThenPlaysItsStory) {
  Story* story = panel(true, true);
  ASSERT_NE(nullptr, story);
  CCControlButton* read = button(dynamic_cast<CCBPartsQuestRizerStoryReleased*>(story->getStoryPart()), 0);
  ASSERT_NE(nullptr, read);
  m_server.setReply(pathOf(Work::MissionWork::kApiClear), LoopbackReply::gzip(okReply("")));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  testsupport::TouchSimulator finger;
  finger.tap(read);
  pump();
  CCDictionary* body = bodyOf(pathOf(Work::MissionWork::kApiClear));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ(21.0, numberOf(body, "missionId"));
  expectStory(802);
}

}  // namespace
