// @file The intercept manager's wish pre-calls: the create challenge's data before 15002, the round history before 15006, and their error exit.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

constexpr int kChallengeGet = 303;
constexpr int kRoundHistory = 309;

class WishInterceptTest : public InterceptTest {
 protected:
  // The game data manager is shared by the whole process. Wish data left in it could satisfy the
  // next test's wait before that test's own reply had arrived.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    InterceptTest::TearDown();
  }
  // Fetches a fresh copy on each call, so a condition polled by runUntil sees data stored since
  // the last frame. A copy kept by the caller does not change.
  static Data::WishGameData stored() {
    Data::WishGameData wish;
    Data::GameDataManager::sharedManager()->getWishGameData(&wish);
    return wish;
  }
};

TEST_F(WishInterceptTest, TheChallengeDataIsFetchedOnceAndStoredBeforeTheChallengeOpens) {
  m_server.setReply(pathOf(kChallengeGet),
                    LoopbackReply::json(apitest::okReply("\"rankingPoint\":120,\"bingoInfo\":{\"bingoSheetCount\":2}")));
  EXPECT_TRUE(scenes()->changeScene(15002, false));
  // Waits for the stored value as well as the request, because the request is counted before its
  // reply has been handled.
  EXPECT_TRUE(runUntil([this] { return m_server.sendCount(pathOf(kChallengeGet)) == 1 && stored().challengeGet.rankingPoint == 120; }));
  settle();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kChallengeGet)));
  // bingoSheetCount came in the same reply as rankingPoint but lands in currentBingo, a different
  // part of the data.
  EXPECT_EQ(2, stored().currentBingo.bingoSheetCount) << "the work's own storing ran too";
  EXPECT_EQ(15002, runningSceneId()) << "the change went on to the challenge";
}

TEST_F(WishInterceptTest, TheRoundHistoryStoresTheOwnerAndTheRounds) {
  m_server.setReply(pathOf(kRoundHistory),
                    LoopbackReply::json(apitest::okReply("\"ownerDetail\":{\"userId\":8},"
                                                         "\"roundResultHistoryList\":[{\"roundId\":1,\"rank\":3},"
                                                         "{\"roundId\":2,\"rank\":1}]")));
  EXPECT_TRUE(scenes()->changeScene(15006, false));
  // The list's size is the signal that the reply was stored; after that the indexed reads below
  // are in range.
  EXPECT_TRUE(runUntil([] { return stored().roundResultHistory.roundResultHistoryList.size() == 2; }));
  settle();
  const Data::WishGameData wish = stored();
  EXPECT_EQ(8, wish.roundResultHistory.ownerDetail.userId);
  EXPECT_EQ(3, wish.roundResultHistory.roundResultHistoryList[0].rank);
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kRoundHistory)));
  EXPECT_EQ(15006, runningSceneId());
}

TEST_F(WishInterceptTest, AnErrorOfTheEventShowsTheServersTextAndGoesHome) {
  // The reply arrives normally but carries code 29100 and a message of its own, so this is the
  // event's error path and not a network failure.
  m_server.setReply(pathOf(kChallengeGet),
                    LoopbackReply::json(apitest::codeReply(29100, "\"errorMessage\":\"参加できません\"")));
  scenes()->changeScene(15002, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  // At least one line: the text may be logged more than once.
  EXPECT_LE(1u, logLinesContaining("参加できません"));
  ASSERT_TRUE(tapNeutralButton());
  settle();
  // Tapping the button leads to scene 1000 instead of 15002, and the single request shows that the
  // tap did not ask again.
  EXPECT_EQ(1000, runningSceneId());
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kChallengeGet)));
}

}  // namespace
}  // namespace intercepttest
