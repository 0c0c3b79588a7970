// @file The mini-room tutorial work: its progress store, release checks, introduction stories, and its two requests over loopback.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Work/VothTutorialWork.h"
#include "Classes/core/GameDataManager.h"
#include "data/local/OtherDataManager.h"
#include "data/master/common/MConfig.h"
#include "data/user/IUserMainMission.h"
#include "data/user/IUserMiniVothData.h"
#include "data/work/MiniVothDataWork.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCLog.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

using apitest::codeReply;
using apitest::numberOf;
using apitest::okReply;
using testsupport::LoopbackReply;
using Work::VothTutorialWork;

// Drives the mini-room tutorial work with scripted server replies and rows inserted by hand. A
// request test puts a reply on m_server, sends through m_work and calls pump() so that the answer
// reaches the recording delegate; after that it checks the sent body, the recorded answers and the
// user rows. Progress lives in the shared user defaults, so the fixture zeroes it on both sides of
// a test. Queued stories and downloaded replies pass through the shared game data manager, and a
// test that sends a further request clears the earlier download first.
constexpr int kPlayer = 501;

// Keeps answers in arrival order, one list per callback, so a test can check what arrived and also
// that an answer did not reach a second callback.
struct TutorialAnswers : Work::VothTutorialWorkDelegate {
  std::vector<int> updates;
  std::vector<Work::ApiMinivothTutorialCommunicationExec> execs;
  std::vector<std::pair<int, std::string>> errors;
  void getMinivothTutorialUpdateApiCallback(Work::ApiMinivothTutorialUpdate answer) override {
    updates.push_back(answer.progressType);
  }
  void getMinivothTutorialCommunicationExecApiCallback(Work::ApiMinivothTutorialCommunicationExec answer) override {
    execs.push_back(answer);
  }
  void callbackVothTutorialWorkError(int code, std::string message) override { errors.emplace_back(code, message); }
};

class VothTutorialWorkTest : public apitest::ApiTest {
 protected:
  // The tables start without rows, so a lookup finds only what the test inserts or a reply brings.
  // Progress has to be zeroed here because it is a user default under kProgressKey and not a
  // member of m_work.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MConfig>();
    testsupport::createMasterTable<IUserMainMission>();
    testsupport::createMasterTable<IUserMinivothItem>();
    testsupport::createMasterTable<IUserMinivothMoney>();
    CCUserDefault::sharedUserDefault()->setIntegerForKey(VothTutorialWork::kProgressKey, 0);
    m_work.setDelegate(&m_answers);
  }
  void TearDown() override {
    CCUserDefault::sharedUserDefault()->setIntegerForKey(VothTutorialWork::kProgressKey, 0);
    apitest::ApiTest::TearDown();
  }

  // Key and value are copied with strcpy into character buffers of the row, so each must fit there
  // with its terminating null.
  static void config(const char* key, const std::string& value) {
    MConfig row;
    std::strcpy(row.configKeyType, key);
    std::strcpy(row.value, value.c_str());
    testsupport::insertRow(row);
  }
  // Counts the matches, so an expectation of 1 also fails when a message is logged twice.
  static size_t logged(const std::string& text) { return engine::LogRecorder::getInstance()->countContaining(text); }

  // Declared before m_work and therefore destroyed after it, so the delegate pointer given to the
  // work in SetUp stays valid for the work's whole life.
  TutorialAnswers m_answers;
  VothTutorialWork m_work;
};

// The return value tells the direction of the change, not whether it was stored: 61 followed by 41
// returns false and logs both numbers, yet the getter reads 41.
TEST_F(VothTutorialWorkTest, ProgressGoingBackIsLoggedAndStoredAllTheSame) {
  EXPECT_TRUE(m_work.setTutorialProgressType(61));
  EXPECT_FALSE(m_work.setTutorialProgressType(41));
  EXPECT_EQ(41, VothTutorialWork::getTutorialProgressType());
  EXPECT_EQ(1u, logged("currentProgressType = 61 progressType = 41"));
  // Access depends on the stored progress: 21 is still refused and 31 is let in.
  m_work.setTutorialProgressType(21);
  EXPECT_FALSE(VothTutorialWork::isAccessibleMinivoth());
  m_work.setTutorialProgressType(31);
  EXPECT_TRUE(VothTutorialWork::isAccessibleMinivoth());
}

// A missing config row counts as not released and leaves one assertion in the log, so the feature
// stays closed when its setting is absent.
TEST_F(VothTutorialWorkTest, WithoutAReleaseTimeTheTutorialIsNotReleased) {
  EXPECT_FALSE(m_work.checkMinivothTutorialReleased());
  EXPECT_EQ(1u, logged("Assert failed: getMConfig fail key = MINIVOTH_TUTORIAL_RELEASE_DATETIME"));
}

// This release time and the one in the next test lie on either side of the fixture's game clock.
// Moving that clock past either of them breaks one of the two tests.
TEST_F(VothTutorialWorkTest, TheReleaseTimeIsComparedWithTheGameClock) {
  config("MINIVOTH_TUTORIAL_RELEASE_DATETIME", "2019-12-30T00:00:00");
  EXPECT_TRUE(m_work.checkMinivothTutorialReleased());
}

TEST_F(VothTutorialWorkTest, AReleaseStillAheadIsNotPast) {
  config("MINIVOTH_TUTORIAL_RELEASE_DATETIME", "2020-01-03T00:00:00");
  EXPECT_FALSE(m_work.checkMinivothTutorialReleased());
}

TEST_F(VothTutorialWorkTest, TheFirstStoryIsQueuedForHomeAndMarksThePromotion) {
  config("MINIVOTH_TUTORIAL_BEFORE_RELESED_NOVEL_ID", "150");
  config("MINIVOTH_TUTORIAL_PROMOTION_ID", "9");
  EXPECT_FALSE(m_work.alreadyReadNovel(1));
  // Stacking alone does all the work checked below: novel 150 is left in the game data manager
  // with scene 1000 to follow, promotion 9 enters the page log, and alreadyReadNovel(1) turns from
  // false to true without the story being played.
  ASSERT_TRUE(m_work.stackReadNovel(1));
  Data::NovelGameData queued;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getNovelGameData(&queued));
  EXPECT_EQ(150u, queued.novelId);
  EXPECT_EQ(1000, queued.nextSceneId);
  EXPECT_NE(nullptr, Data::OtherDataManager::sharedManager()->getOMyPageLogData()->getOMyPageLogPromoPlay(9));
  EXPECT_TRUE(m_work.alreadyReadNovel(1));
  // Two kinds of refusal: 21 is a known type whose story has no config row here, while 7 is no
  // known type and also logs an assertion.
  EXPECT_FALSE(m_work.stackReadNovel(21)) << "no released story configured";
  EXPECT_FALSE(m_work.alreadyReadNovel(7));
  EXPECT_EQ(1u, logged("Assert failed: unexcepted type = 7"));
}

TEST_F(VothTutorialWorkTest, RequestsCarryTheirBodiesAndCodesSplitIntoErrorsAndSuccesses) {
  m_server.setReply(pathOf(VothTutorialWork::kApiCommunicationExec), LoopbackReply::json(okReply("\"progressType\":41")));
  m_work.ApiRequestMinivothTutorialCommunicationExec(3, 4, 41);
  pump();
  CCDictionary* body = bodyOf(pathOf(VothTutorialWork::kApiCommunicationExec));
  EXPECT_EQ("/minivoth/tutorial/communication/exec/", pathOf(VothTutorialWork::kApiCommunicationExec));
  EXPECT_EQ(3.0, numberOf(body, "minivothCharacterId"));
  EXPECT_EQ(4.0, numberOf(body, "minivothCommunicationId"));
  EXPECT_EQ(41.0, numberOf(body, "progressType"));

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  // Code 28119 still counts as a success and reaches the update callback, while 28120 further down
  // goes to the error callback with its message. The request sends 1 and the reply holds 11, so
  // the recorded 11 must be the server's number.
  m_server.setReply(pathOf(VothTutorialWork::kApiUpdate), LoopbackReply::json(codeReply(28119, "\"progressType\":11")));
  m_work.ApiRequestMinivothTutorialUpdate(1);
  pump();
  EXPECT_EQ(1.0, numberOf(bodyOf(pathOf(VothTutorialWork::kApiUpdate)), "progressType"));
  EXPECT_EQ(std::vector<int> { 11 }, m_answers.updates);
  EXPECT_EQ(0, VothTutorialWork::getTutorialProgressType()) << "the caller stores the answer";

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_server.setReply(pathOf(VothTutorialWork::kApiUpdate),
                    LoopbackReply::json(codeReply(28120, "\"errorMessage\":\"まだです\"")));
  m_work.ApiRequestMinivothTutorialUpdate(1);
  pump();
  ASSERT_EQ(1u, m_answers.errors.size());
  EXPECT_EQ(28120, m_answers.errors[0].first);
  EXPECT_EQ("まだです", m_answers.errors[0].second);
  // Still the one entry from the 28119 reply, so an error is not delivered as an update as well.
  EXPECT_EQ(1u, m_answers.updates.size());
}

TEST_F(VothTutorialWorkTest, ACommunicationAnswerAddsOnlyNewItemsAndTheLastResultsPoints) {
  IUserMinivothItem held {};
  held.userId = kPlayer;
  held.minivothItemId = 1;
  held.protectionFlg = 1;
  std::strcpy(held.userMinivothItemId, "held");
  testsupport::insertRow(held);
  const std::string items =
      "\"minivothItemList\":[{\"userMinivothItemId\":\"held\",\"minivothItemId\":5},"
      "{\"userMinivothItemId\":\"new\",\"minivothItemId\":6}],";
  // Only the last result's points count. Here they are 30 and then 0, so no money row is written
  // at all; in the second reply they are 0 and then 25, so the row gets 25. The replies are used
  // up in the order they are queued.
  m_server.queueReply(pathOf(VothTutorialWork::kApiCommunicationExec), LoopbackReply::json(okReply(
      items + "\"communicationResultList\":[{\"afterBoardPoint\":30},{\"afterBoardPoint\":0}]")));
  m_server.queueReply(pathOf(VothTutorialWork::kApiCommunicationExec), LoopbackReply::json(okReply(
      "\"communicationResultList\":[{\"afterBoardPoint\":0},{\"afterBoardPoint\":25}]")));
  m_work.ApiRequestMinivothTutorialCommunicationExec(3, 4, 41);
  pump();
  Data::MiniVothDataWork rooms;
  IUserMinivothItem row;
  ASSERT_TRUE(rooms.getIUserMinivothItem("held", &row));
  EXPECT_EQ(1, row.minivothItemId) << "an item held already is left as it is";
  EXPECT_EQ(1, row.protectionFlg);
  ASSERT_TRUE(rooms.getIUserMinivothItem("new", &row));
  EXPECT_EQ(6, row.minivothItemId);
  // The reply gives neither a protection flag nor a user id for the new item; the work fills in 0
  // and the player.
  EXPECT_EQ(0, row.protectionFlg);
  EXPECT_EQ(kPlayer, row.userId);
  EXPECT_TRUE(rooms.getIUserMinivothMoneyListAll().empty());

  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  m_work.ApiRequestMinivothTutorialCommunicationExec(3, 4, 41);
  pump();
  IUserMinivothMoney money;
  ASSERT_TRUE(rooms.getIUserMinivothMoney(kPlayer, &money));
  EXPECT_EQ(25, money.boardPoint);
  EXPECT_EQ(2u, m_answers.execs.size());
}

}  // namespace
