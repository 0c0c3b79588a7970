// @file Tests of the feature table sets in the user-data manager: created on demand, read on first use, dropped by the clear.
#include "data/user/UserDataManager.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::UserDataManager;

class FeatureDataManagerTest : public UserDataTest {
 protected:
  static UserDataManager* manager() { return UserDataManager::sharedManager(); }
};

TEST_F(FeatureDataManagerTest, ChangesInMemoryAreGoneAfterTheClearUntilTheTableHoldsThem) {
  createMasterTable<IUserRaidNovel>();
  IUserRaidNovel story;
  story.userId = kMyUserId;
  story.eventId = 7;
  // Changes the manager's list but not the table, so the row exists in memory alone and the clear
  // below loses it.
  manager()->getUserRaidData()->setIUserRaidNovel(story);
  EXPECT_EQ(1u, manager()->getUserRaidData()->getIUserRaidNovelListAll().size());
  manager()->clearUserData();
  EXPECT_TRUE(manager()->getUserRaidData()->getIUserRaidNovelListAll().empty());
  // Inserted after a read that found the table empty, and still picked up without another clear.
  // An empty list is read again here, unlike the mini room's items and decks, which are read once
  // even when empty.
  insertRow(story);
  EXPECT_EQ(1u, manager()->getUserRaidData()->getIUserRaidNovelListAll().size());
}

TEST_F(FeatureDataManagerTest, TheWholeLoadReadsTheFeatureTablesButNotTheMiniRoom) {
  // The mini-room tables are left out, so the whole load has to get by without them.
  for (const char* table : { "IUserQuest", "TUserQuestCardReward", "IUserProduce", "IUserProduceQuest",
                             "IUserRaidNovel", "ICharacterElectionPoint", "IUserCharacterElectionPoint",
                             "IUserSeasonPvpRank", "IUserSeasonPvpDefense", "IUserSeasonPvp", "IUserSeasonPvpDeck",
                             "IUserSeasonPvpResult", "IUserPvpEvent" }) {
    // The tables get just these three columns, enough for one row each; the other fields of the
    // rows have no column to be read from.
    masterExec(std::string("CREATE TABLE ") + table + " (userId, chapterId, eventId)");
    masterExec(std::string("INSERT INTO ") + table + " VALUES (1001, 1, 1)");
  }
  manager()->loadUserData();
  // These counts alone do not prove the whole load, since a getter also reads its table on first
  // use. Emptying a table further down settles that.
  EXPECT_EQ(1u, manager()->getUserQuestData()->getIUserQuestListAll().size());
  EXPECT_EQ(1u, manager()->getUserProduceEventData()->getIUserProduceQuestListAll().size());
  EXPECT_EQ(1u, manager()->getUserElectionData()->getIUserCharacterElectionPointListAll().size());
  EXPECT_EQ(1u, manager()->getUserPvpData()->getIUserPvpEventListAll().size());
  // The whole load read every feature table; the rows stay when the database loses them.
  masterExec("DELETE FROM IUserSeasonPvpResult");
  EXPECT_EQ(1u, manager()->getUserPvpData()->getIUserSeasonPvpResultListAll().size());
}

}  // namespace
}  // namespace userdatatest
