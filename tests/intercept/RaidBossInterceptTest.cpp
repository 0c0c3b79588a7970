// @file The raid boss playback's card collector: the stored boss-execute answer's front cards, kept across managers.
#include <cstdio>
#include <vector>

#include "Classes/SceneManager/SceneInterceptManager.h"
#include "Classes/ccb/scene/raid/RaidBossResources.h"
#include "Classes/core/GameDataManager.h"
#include "data/user/IUserCard.h"
#include "data/work/CardDataWork.h"
#include "tests/intercept/InterceptTestKit.h"
#include "tests/support/MasterRows.h"

namespace intercepttest {
namespace {

class RaidBossInterceptTest : public InterceptTest {
 protected:
  void TearDown() override {
    Data::GameDataManager::sharedManager()->clearAll();
    InterceptTest::TearDown();
  }
};

TEST_F(RaidBossInterceptTest, TheCollectorAnswersTheStoredDecksCardsAfterTheManagerWasReleased) {
  testsupport::createMasterTable<IUserCard>();
  Work::APIRaidBossExecuteParam& answer = Data::GameDataManager::sharedManager()->raidGameData().bossExecute;
  answer.raidBossBattleDeck.mainRaidBossBattleCardList.resize(3);
  for (int i = 0; i < 3; ++i) {
    std::snprintf(answer.raidBossBattleDeck.mainRaidBossBattleCardList[static_cast<size_t>(i)].userCardId, 16, "%d",
                  i + 1);
  }
  // Card "2" is not in the box: it has no card id to ask for.
  for (int id : { 1, 3 }) {
    IUserCard card {};
    std::snprintf(card.userCardId, sizeof card.userCardId, "%d", id);
    card.cardId = 500 + id;
    Data::CardDataWork().setIUserCard(card);
  }
  RaidBossResources::registerWith(intercept());
  SceneInterceptManager::releaseManager();
  for (int scene : { 14011, 14511 }) {
    ASSERT_EQ(1u, SceneInterceptManager::collectors().cards.count(scene)) << scene;
    EXPECT_EQ((std::vector<int> { 501, 503 }), SceneInterceptManager::collectors().cards.at(scene)()) << scene;
  }
}

}  // namespace
}  // namespace intercepttest
