// @file The intercept manager's PvP prefetch: the PvP top fetched before 6000 and 6050, where its answer leads, and its error exit.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/core/GameDataManager.h"
#include "Classes/core/ZelvothTime.h"
#include "data/user/MyUserData.h"
#include "data/work/PvPDataWork.h"
#include "engine/platform/CCUserDefault.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// The kind of the PvP top request. Changes to 6000 and to 6050 both send it, so the tests share
// one route.
constexpr int kTop = 115;

// Marks the PvP tutorial as seen, because a first change to 6000 would otherwise land on the
// tutorial scene 500 and never reach the prefetch under test.
class PvpInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    // The PvP tutorial has been seen.
    CCUserDefault::sharedUserDefault()->setBoolForKey("yonkoma_tutorial_taikousen", true);
  }
  // The manager compares this stored type with the one in the answer: equal types open the top, a
  // different one opens the presentation scene first.
  static void storeBattleType(int type) { CCUserDefault::sharedUserDefault()->setIntegerForKey("pvpBattleType", type); }
};

TEST_F(PvpInterceptTest, TheTopIsFetchedOnceAndStoredBeforeThePvpTopOpens) {
  storeBattleType(1);
  Data::GameDataManager* data = Data::GameDataManager::sharedManager();
  // Both values are set to something other than their reset state, so that the checks after
  // changeScene can see them cleared. That happens within the call, before the answer is waited
  // for.
  data->setFromGachaResult(true);
  data->setPvpGameDataKeepCount(1);
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::okReply(
      "\"pvpBattleType\":1,\"pvpUser\":{\"remainingOffensePoint\":3,\"pvpRank\":9,"
      "\"offensePointMaxRecoveryDate\":\"2020-01-02T10:00:00\"}")));
  ASSERT_TRUE(scenes()->changeScene(6000, false));
  EXPECT_FALSE(data->isFromGachaResult());
  EXPECT_EQ(0, data->getPvpGameDataKeepCount());
  EXPECT_EQ(115, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(6000));
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
  Data::PvpGameData record;
  ASSERT_TRUE(data->getPvpGameData(&record));
  EXPECT_EQ(9, record.topData.pvpUser.pvpRank);
  // The battle points come from remainingOffensePoint, and the recovery time is the answer's date
  // parsed as JST, so one answer fills the record and these two separate values.
  EXPECT_EQ(3, data->getPvpBp());
  EXPECT_EQ(ZelvothTime::getTimeFromAPIFormatJST("2020-01-02T10:00:00"), data->getPvpBpMaxRecoveryTime());

  // A changed battle type opens its presentation first.
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::okReply("\"pvpBattleType\":2")));
  Data::GameDataManager::sharedManager()->clearDownLoadGameData();
  ASSERT_TRUE(scenes()->changeScene(6000, false));
  // Type 1 was stored and the answer says 2, so the change to 6000 lands on 6005. The new type is
  // saved on the way, so the presentation is not due again for type 2.
  ASSERT_TRUE(landsOn(6005));
  EXPECT_EQ(2, CCUserDefault::sharedUserDefault()->getIntegerForKey("pvpBattleType", 0));
}

TEST_F(PvpInterceptTest, ASeasonTopStoresTheSeasonDecksAndOpensTheSeasonTop) {
  // The rank and deck rows carry the player's own id, because the rank is looked up by user and
  // season afterwards.
  const int me = Data::MyUserData::getMyUserId();
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::okReply(
      "\"pvpBattleType\":5,\"seasonPvpInfo\":{\"seasonPvpId\":4,\"iuserSeasonPvpRank\":{\"userId\":" +
      std::to_string(me) + ",\"seasonPvpId\":4,\"ratingCount\":30},\"userSeasonPvpDeckList\":[{\"userId\":" +
      std::to_string(me) + ",\"dispNo\":1},{\"userId\":" + std::to_string(me) + ",\"dispNo\":2}]}")));
  ASSERT_TRUE(scenes()->changeScene(6000, false));
  // The change asked for 6000; the season answer (type 5 with a seasonPvpInfo) turns it to 6050.
  ASSERT_TRUE(landsOn(6050));
  Data::PvPDataWork pvp;
  // Both decks are kept as separate rows: they share the user id and differ in dispNo, 1 and 2.
  EXPECT_EQ(2u, pvp.getIUserSeasonPvpDeckListAll().size());
  IUserSeasonPvpRank rank;
  ASSERT_TRUE(pvp.getIUserSeasonPvpRank(me, 4, &rank));
  EXPECT_EQ(30, rank.ratingCount);
}

TEST_F(PvpInterceptTest, AShownErrorLeavesThroughTheErrorPopup) {
  m_server.setReply(pathOf(kTop), LoopbackReply::json(apitest::codeReply(10002, "\"errorMessage\":\"開催期間外です\"")));
  // Starts at the season top this time, which is held by the same request.
  scenes()->changeScene(6050, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kTop)));
  // The popup is up over the old scene: the refused screen was not opened beneath it. The landing
  // on scene 2 follows from the tap.
  EXPECT_NE(6050, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  EXPECT_EQ(2, runningSceneId());
}

}  // namespace
}  // namespace intercepttest
