// @file The intercept manager's guild-battle prefetch: the battle status fetched before the battle screen (16001), what it stores, and its error exit.
#include <string>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/SceneManager/SceneManager.h"
#include "Classes/Work/GvgManager.h"
#include "engine/base/CCDictionary.h"
#include "engine/base/CCValue.h"
#include "tests/intercept/InterceptTestKit.h"

namespace intercepttest {
namespace {

using testsupport::LoopbackReply;

// Changes to the guild battle screen, 16001, and checks the status request made before it opens.
// The request carries the history date held by GvgManager and a base flag, and the answer's short
// keys are then read back through the manager's getters. GvgManager is a shared instance, so the
// fixture releases it before and after each test. A refused answer shows a popup whose button
// leads to the error exit.
constexpr int kStatus = 242;
constexpr int kBattleScreen = 16001;

class GvgInterceptTest : public InterceptTest {
 protected:
  void SetUp() override {
    InterceptTest::SetUp();
    GvgManager::releaseManager();
  }
  void TearDown() override {
    GvgManager::releaseManager();
    InterceptTest::TearDown();
  }
};

TEST_F(GvgInterceptTest, TheStatusIsFetchedWithTheBaseFlagStoredAndTheScreenOpensOnce) {
  GvgManager* manager = GvgManager::sharedManager();
  // These three values have to change with the fetch: the date goes out in the request and is
  // replaced by the answer's "bhd", and the outcome and the returned flag are reset.
  manager->setGvgBattleHistoryDate("2020/01/01 08:00:00");
  manager->setLastAttackOutcome(1);
  manager->setReturnedFromAttack(true);
  m_server.setReply(pathOf(kStatus), LoopbackReply::json(apitest::okReply(
      "\"bed\":\"2020/01/01 12:00:00\",\"l\":40,\"ml\":50,\"bnf\":true,\"dpnr\":4,\"bp\":3,"
      "\"gb\":{\"gn\":\"own circle\"},\"egb\":{\"gn\":\"enemy circle\"},\"ugs\":{\"p\":10},\"egs\":{\"p\":20},"
      "\"cbs\":{\"c\":2},\"fs\":{\"m\":9},\"ghl\":[{\"hat\":6}],\"bhd\":\"2020/01/01 09:00:00\"")));
  ASSERT_TRUE(scenes()->changeScene(kBattleScreen, false));
  EXPECT_EQ(SceneInterceptManager::kApiKindGvgBattleStatus, intercept()->getLastApiKind());
  ASSERT_TRUE(landsOn(kBattleScreen));
  settle();
  ASSERT_EQ(1u, m_server.sendCount(pathOf(kStatus)));
  CCDictionary* body = bodyOf(pathOf(kStatus));
  ASSERT_NE(nullptr, body);
  EXPECT_EQ("2020/01/01 08:00:00", apitest::textOf(body, "gvgBattleHistoryDate"));
  // The flag must arrive as a boolean; a number or a text would fail this cast.
  auto* flag = dynamic_cast<CCBool*>(body->objectForKey("gvgBaseInfoFlg"));
  ASSERT_NE(nullptr, flag);
  EXPECT_TRUE(flag->getValue());

  // Asked for again, since the earlier pointer would dangle if the instance had been released
  // during the change.
  manager = GvgManager::sharedManager();
  // False selects the own side, filled from "gb", and true the enemy's, from "egb". The guild
  // status below works the same way with "ugs" and "egs".
  EXPECT_EQ("own circle", manager->getGvgBattleBaseStatus(false).gn);
  EXPECT_EQ("enemy circle", manager->getGvgBattleBaseStatus(true).gn);
  EXPECT_EQ("2020/01/01 12:00:00", manager->getBattleEndTime());
  EXPECT_EQ("2020/01/01 09:00:00", manager->getGvgBattleHistoryDate());
  EXPECT_EQ(40, manager->getLife());
  EXPECT_EQ(50, manager->getMaxLife());
  EXPECT_TRUE(manager->isBadgeVisible());
  EXPECT_EQ(4, manager->getDoubleUpNextRate());
  EXPECT_EQ(20, manager->getGvgGuildStatus(true).p);
  EXPECT_EQ(2, manager->getCrystalBreakStatus().c);
  EXPECT_EQ(9, manager->getFeverStatus().m);
  EXPECT_EQ(1u, manager->getGvgBattleHistoryList().size());
  EXPECT_EQ(0, manager->getLastAttackOutcome());
  EXPECT_FALSE(manager->isReturnedFromAttack());
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kStatus))) << "the change went on once";
}

TEST_F(GvgInterceptTest, ARefusedStatusLeavesThroughTheErrorExit) {
  m_server.setReply(pathOf(kStatus),
                    LoopbackReply::json(apitest::codeReply(24104, "\"errorMessage\":\"参加できません\"")));
  scenes()->changeScene(kBattleScreen, false);
  ASSERT_TRUE(runUntil([] { return openPopup() != nullptr; }));
  settle();
  EXPECT_EQ(1u, m_server.sendCount(pathOf(kStatus)));
  EXPECT_NE(kBattleScreen, runningSceneId());
  ASSERT_TRUE(tapNeutralButton());
  settle();
  // The expected scene comes from the manager's own rule, so this checks that the popup follows
  // the rule, not which scene the rule picks.
  EXPECT_EQ(SceneInterceptManager::errorExitSceneFor(24104, SceneInterceptManager::kApiKindGvgBattleStatus),
            runningSceneId());
}

}  // namespace
}  // namespace intercepttest
