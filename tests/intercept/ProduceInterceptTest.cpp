// @file The intercept manager's produce pre-call: the quest data of the kept event and quest before the play screen (13001), and its error exit.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// The kind of the quest request; pathOf turns it into the route that the tests answer and count.
constexpr int kGet = 187;

// Keeps event 40 and quest 3 in the shared game data before each change, since the pre-call takes
// its two ids from that record.
class ProduceInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    Data::ProduceEventData produce;
    produce.produceEventId = 40;
    produce.produceEventQuestId = 3;
    Data::GameDataManager::sharedManager()->setProduceEventGameData(&produce);
  }
  // The kept quest lives on a shared manager, so it is cleared here before it can reach another
  // test.
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    InterceptTest::TearDown();
  }
};

TEST_F(ProduceInterceptTest, TheKeptQuestIsFetchedOnceBeforeThePlayScreenOpens) {
  m_server.setReply(pathOf(kGet),
                    LoopbackReply::json(apitest::okReply(
                        "\"eventId\":40,\"produceQuestId\":3,\"memoriesLevel\":1,\"questStatusType\":2")));
  ASSERT_TRUE(scenes()->changeScene(13001, false));
  ASSERT_TRUE(landsOn(13001));
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kGet)));
  // The ids are compared as text, which is how this request's body is read here, unlike the
  // numeric ids of the raid requests.
  EXPECT_EQ("40", apitest::textOf(bodyOf(pathOf(kGet)), "eventId"));
  EXPECT_EQ("3", apitest::textOf(bodyOf(pathOf(kGet)), "produceQuestId"));
  // SetUp fills in the two ids and leaves modeType alone.
  Data::ProduceEventData produce;
  Data::GameDataManager::sharedManager()->getProduceEventGameData(&produce);
  EXPECT_EQ(1, produce.modeType) << "the answer is stored before the screen opens";
}

TEST_F(ProduceInterceptTest, AWrongQuestLeavesForTheTitleWithTheTablesText) {
  m_server.setReply(pathOf(kGet), LoopbackReply::json(apitest::codeReply(23802)));
  scenes()->changeScene(13001, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  // The popup exists before its fade is over, so the fades are run out before the button is
  // tapped.
  settle();
  // The text has to be logged at least once; more lines would pass too.
  EXPECT_LE(1u, logLinesContaining("パラメーターが不正です"));
  EXPECT_NE(13001, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(2, runningSceneId());
  // The count is read after leaving, so it also shows that the failed request was not sent again
  // on the way out.
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kGet)));
}

}  // namespace
}  // namespace intercepttest
