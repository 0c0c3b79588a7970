// @file The intercept manager's election pre-calls: the top before 25000, the chosen student's voting top before 25001, their error exit, and the home answer's phase.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/MyPageRecords.h"
#include "Classes/Work/MyPageWork/MyPageManager.h"
#include "Classes/core/GameDataManager.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// Runs changes to the election scenes 25000 and 25001 against the loopback server and counts the
// requests made on the way. The top is fetched before 25000. For 25001 the voting top of the
// student chosen in the stored ElectionGameData is fetched instead, and without a chosen student
// the change ends at 25000. An error answer shows its text and leads home, while the last test
// checks, without server or scene change, which number the home answer's status becomes.
constexpr int kTop = 264;
constexpr int kVotingTop = 265;

class ElectionInterceptTest : public InterceptTest {
 protected:
  // The chosen student and the fetched top sit in the shared manager and would otherwise still be
  // there for the next test.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    InterceptTest::TearDown();
  }
  // Passes a new record with the other fields at their defaults. An id of 0 stands for no choice.
  static void chooseStudent(int characterId) {
    Data::ElectionGameData election;
    election.selectedCharacter.characterId = characterId;
    Data::GameDataManager::sharedManager()->setElectionGameData(&election);
  }
};

TEST_F(ElectionInterceptTest, TheTopIsFetchedOnceBeforeTheElectionTopOpens) {
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::okReply("\"dateCount\":4")));
  ASSERT_TRUE(scenes()->changeScene(25000, false));
  ASSERT_TRUE(landsOn(25000));
  settle();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop))) << "the open top fetches nothing more";
  Data::ElectionGameData election;
  ASSERT_TRUE(Data::GameDataManager::sharedManager()->getElectionGameData(&election));
  EXPECT_EQ(4, election.top.dateCount);
}

TEST_F(ElectionInterceptTest, TheDetailFetchesTheChosenStudentOrFallsBackToTheTop) {
  chooseStudent(12);
  m_server.setReply(pathOf(kVotingTop), LoopbackReply::json(apitest::okReply("\"electionStatus\":\"VOTING\"")));
  // Both paths have an answer ready, so the counts below show which one the change used.
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::okReply()));
  ASSERT_TRUE(scenes()->changeScene(25001, false));
  ASSERT_TRUE(landsOn(25001));
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kVotingTop)));
  EXPECT_EQ(12.0, apitest::numberOf(bodyOf(pathOf(kVotingTop)), "characterId"));
  EXPECT_EQ(0u, m_server.sendCount(pathOf(kTop)));

  chooseStudent(0);
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  ASSERT_TRUE(scenes()->changeScene(25001, false));
  ASSERT_TRUE(landsOn(25000));
  settle();
  // The counts run over the whole test: the top request belongs to the second change, and the
  // voting request is still the one from the first.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kVotingTop)));
}

TEST_F(ElectionInterceptTest, AnErrorShowsTheServersTextAndGoesHome) {
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::codeReply(25002, "\"errorMessage\":\"集計中です\"")));
  scenes()->changeScene(25000, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  EXPECT_LE(1u, logLinesContaining("集計中です"));
  EXPECT_NE(25000, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(1000, runningSceneId());
  // The count is taken after the popup has closed, so it also shows that the request is not
  // repeated.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
}

TEST_F(ElectionInterceptTest, TheHomeAnswerNamesTheElectionPhase) {
  const std::pair<const char*, int> cases[] = { { "VOTING", 0 }, { "CALC", 1 }, { "RESULT", 2 }, { "", -1 } };
  for (const auto& c : cases) {
    Work::APIMyPageParam param;
    param.electionStatus = c.first;
    // Sets the answer directly in the manager, so each case replaces the one before without a
    // request.
    MyPageManager::sharedManager()->setMyPageParamForTests(param);
    EXPECT_EQ(c.second, MyPageManager::sharedManager()->getMypageApiElectionStatus()) << c.first;
  }
}

}  // namespace
}  // namespace intercepttest
