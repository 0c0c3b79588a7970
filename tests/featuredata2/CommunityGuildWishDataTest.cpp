// @file Tests of the board, social-network, guild, guild-battle and wish data, and of the table sets' place in the user data manager.
#include <cstring>
#include <string>
#include <vector>

#include "data/local/OtherDataManager.h"
#include "data/user/UserDataManager.h"
#include "data/work/BbsDataWork.h"
#include "data/work/GuildDataWork.h"
#include "data/work/GvgDataWork.h"
#include "data/work/SnsDataWork.h"
#include "data/work/WishDataWork.h"
#include "engine/base/CCLog.h"
#include "tests/featuredata2/RowText.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

// ---- board

class BbsDataTest : public UserDataTest {
 protected:
  // GoogleTest builds a new fixture object for each test, so this facade is not carried over from
  // one test to the next. It is constructed before the test body creates the tables.
  Data::BbsDataWork work;
};

TEST_F(BbsDataTest, ResponsesNeedTheirTopicAndANullRecordOnlyProbes) {
  createMasterTable<IBbsResponse>();
  createMasterTable<IUserBbs>();
  IBbsResponse response;
  put(response.bbsTopicId, "T1");
  put(response.bbsResponseId, "R1");
  put(response.comment, "hello");
  insertRow(response);
  IBbsResponse found;
  ASSERT_TRUE(work.getIBbsResponse(&found, "T1", "R1"));
  EXPECT_STREQ("hello", found.comment);
  // The response id alone is not enough: R1 exists, but under T1. A null topic is answered with
  // false as well, not treated as a match for any topic.
  EXPECT_FALSE(work.getIBbsResponse(&found, "T2", "R1"));
  EXPECT_FALSE(work.getIBbsResponse(&found, nullptr, "R1"));

  IUserBbs entry;
  entry.userId = kMyUserId;
  put(entry.bbsTopicId, "T1");
  insertRow(entry);
  // With no record to fill, the call still reports whether the row exists. This is not a rule for
  // the other lookups: the guild battle one answers false to a null record.
  EXPECT_TRUE(work.getIUserBbs(nullptr, kMyUserId, "T1"));
  EXPECT_FALSE(work.getIUserBbs(nullptr, kMyUserId, "T2"));

  // The lookups above have left the row in the cache. Without this clear the set would find it
  // there and the test would say nothing about the set reading the table.
  work.clearIBbsResponseListAll();
  // Copying the stored response keeps both ids, so the edited row has the same key and must take
  // the old row's place.
  IBbsResponse edited = response;
  put(edited.comment, "edited");
  work.setIBbsResponse(edited);  // the set reads the table first: overwritten, not doubled
  ASSERT_EQ(1u, work.getIBbsResponseListAll().size());
  EXPECT_STREQ("edited", work.getIBbsResponseListAll()[0].comment);
}

// ---- social network

class SnsDataTest : public UserDataTest {
 protected:
  // Runs the base set-up first, then adds the two tables and one account with both credentials, so
  // the tests below start with a row to read.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IUserTwitter>();
    createMasterTable<IUserSnsCampaign>();
    IUserTwitter account;
    account.userId = kMyUserId;
    put(account.accessToken, kToken);
    put(account.accessTokenSecret, kSecret);
    insertRow(account);
  }
  // The two texts differ from each other, so a swapped field would show in the lookups and the log
  // search can tell which of them was written out.
  static constexpr const char* kToken = "token-0123456789";
  static constexpr const char* kSecret = "secret-9876543210";
  Data::SnsDataWork work;
};

// The two ways of reading an account differ on purpose: the single lookup returns the credentials,
// while the list returns the same row with both texts blank.
TEST_F(SnsDataTest, TheAccountListCarriesNoCredentials) {
  IUserTwitter account;
  ASSERT_TRUE(work.getIUserTwitter(kMyUserId, &account));
  EXPECT_STREQ(kToken, account.accessToken);
  EXPECT_STREQ(kSecret, account.accessTokenSecret);
  const std::vector<IUserTwitter> listed = work.getIUserTwitterListAll();
  ASSERT_EQ(1u, listed.size());
  EXPECT_EQ(kMyUserId, listed[0].userId);
  EXPECT_STREQ("", listed[0].accessToken);
  EXPECT_STREQ("", listed[0].accessTokenSecret);
  // The cache itself still holds them for the one lookup.
  ASSERT_TRUE(work.getIUserTwitter(kMyUserId, &account));
  EXPECT_STREQ(kToken, account.accessToken);
  // Searches the recorded log lines for both credentials after the lookups and the listing have
  // run; npos means the text does not occur in the line.
  for (const std::string& line : engine::LogRecorder::getInstance()->lines()) {
    EXPECT_EQ(std::string::npos, line.find(kToken)) << line;
    EXPECT_EQ(std::string::npos, line.find(kSecret)) << line;
  }
}

TEST_F(SnsDataTest, WipingARecordZeroesBothCredentialTextsWhole) {
  IUserTwitter account;
  // Fills the arrays to their last byte, with no terminating zero. A wipe that cleared only the
  // first byte would make the texts look empty but leave the other bytes, which the loops below
  // would catch. Until the wipe they must not be read as strings.
  std::memset(account.accessToken, 'x', sizeof account.accessToken);
  std::memset(account.accessTokenSecret, 'x', sizeof account.accessTokenSecret);
  // A marker in a neighbouring field: it must still be there afterwards, which shows that the wipe
  // is limited to the credentials.
  put(account.insertDatetime, "x");
  Data::IUserSnsData::wipeCredentials(account);
  for (char byte : account.accessToken) EXPECT_EQ('\0', byte);
  for (char byte : account.accessTokenSecret) EXPECT_EQ('\0', byte);
  EXPECT_EQ('x', account.insertDatetime[0]);

  // The cached rows are wiped in place before a clear frees them; the next request reads the
  // database again.
  Data::IUserSnsData* accounts = Data::UserDataManager::sharedManager()->getUserSnsData();
  // Points at the cached row itself, not a copy, so the effect of the wipe can be seen in place.
  // The pointer is good only until clearUserData frees the row, hence the checks come before that
  // call. Calling front() relies on the account inserted in SetUp, as the list must not be empty.
  const IUserTwitter* cached = accounts->getIUserTwitterListAll().front();
  accounts->wipeStoredCredentials();
  EXPECT_STREQ("", cached->accessToken);
  EXPECT_STREQ("", cached->accessTokenSecret);
  EXPECT_EQ(kMyUserId, cached->userId);
  accounts->clearUserData();
  // The wipe touched only the cache, so the token comes back from the database once the cleared
  // rows are read again.
  ASSERT_TRUE(work.getIUserTwitter(kMyUserId, &account));
  EXPECT_STREQ(kToken, account.accessToken);
}

// The key is player, campaign and network together. One local record is reused for both sets;
// "first" is still found for network 1 after the record has changed, so the cache must hold its
// own copy.
TEST_F(SnsDataTest, CampaignRowsOfTwoNetworksAreDistinct) {
  IUserSnsCampaign campaign;
  campaign.userId = kMyUserId;
  campaign.snsCampaignId = 3;
  campaign.snsType = 1;
  put(campaign.lastPostDatetime, "first");
  work.setIUserSnsCampaign(campaign);
  campaign.snsType = 2;
  put(campaign.lastPostDatetime, "second");
  work.setIUserSnsCampaign(campaign);
  EXPECT_EQ(2u, work.getIUserSnsCampaignListAll().size());
  IUserSnsCampaign found;
  ASSERT_TRUE(work.getIUserSnsCampaign(kMyUserId, 3, 1, &found));
  EXPECT_STREQ("first", found.lastPostDatetime);
  EXPECT_FALSE(work.getIUserSnsCampaign(kMyUserId, 3, 3, &found));
}

// ---- guild and guild battle

class GuildDataTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<IGuild>();
    createMasterTable<IGuildMember>();
    createMasterTable<IUserGuildJoinApplication>();
  }
  // Makes a guild with just an id and a name; the tests use the name to tell which row they got
  // back.
  static IGuild guild(const char* id, const char* name) {
    IGuild row;
    put(row.guildId, id);
    put(row.name, name);
    return row;
  }
  Data::GuildDataWork work;
};

// Unlike the other sets tested here, this one does not add or overwrite by key: the cache holds
// one guild, the last one set. After G1 and then G2, neither G1 nor the stored G0 is left in the
// list.
TEST_F(GuildDataTest, SettingAGuildReplacesTheWholeCachedTable) {
  insertRow(guild("G0", "old"));
  work.setIGuild(guild("G1", "first"));
  work.setIGuild(guild("G2", "second"));
  const std::vector<IGuild> guilds = work.getIGuildListAll();
  ASSERT_EQ(1u, guilds.size());
  EXPECT_STREQ("second", guilds[0].name);
  IGuild found;
  EXPECT_TRUE(work.getIGuild("G2", &found));
  EXPECT_FALSE(work.getIGuild("G1", &found));
  EXPECT_FALSE(work.getIGuild(nullptr, &found));
}

TEST_F(GuildDataTest, DeletingTheGuildEmptiesTheDatabaseTableSoAReloadFindsNone) {
  insertRow(guild("G0", "left"));
  ASSERT_EQ(1u, work.getIGuildListAll().size());
  EXPECT_TRUE(work.deleteIGuild());
  EXPECT_TRUE(work.getIGuildListAll().empty());
  // The list is already empty here, but that could be the cache alone. Clearing and loading again
  // forces a read of the database, which would bring G0 back had the delete not reached the table.
  Data::UserDataManager::sharedManager()->clearUserData();
  work.loadMasterData();
  EXPECT_TRUE(work.getIGuildListAll().empty());
}

// Traces the key over three sets: G1 is added, G2 is added because its guild differs, and the
// second G2 overwrites the first. That leaves two rows, with "again" in the one for G2.
TEST_F(GuildDataTest, ApplicationsAreKeyedByPlayerAndGuild) {
  IUserGuildJoinApplication application;
  application.userId = kMyUserId;
  put(application.guildId, "G1");
  put(application.applicationDatetime, "first");
  work.setIUserGuildJoinApplication(application);
  put(application.guildId, "G2");
  work.setIUserGuildJoinApplication(application);
  put(application.applicationDatetime, "again");
  work.setIUserGuildJoinApplication(application);
  ASSERT_EQ(2u, work.getIUserGuildJoinApplicationListAll().size());
  IUserGuildJoinApplication found;
  ASSERT_TRUE(work.getIUserGuildJoinApplication(kMyUserId, "G2", &found));
  EXPECT_STREQ("again", found.applicationDatetime);
}

TEST_F(GuildDataTest, GuildBattleSpecialCardsAndBattles) {
  // SetUp creates only the guild tables, so the two guild battle tables are made here.
  createMasterTable<MGvgSpecialCard>();
  createMasterTable<MGvgEvent>();
  MGvgSpecialCard card;
  card.eventId = 7;
  card.cardId = 100;
  card.limitBreakCount = 1;
  insertRow(card);
  Data::GvgDataWork gvg;
  EXPECT_TRUE(gvg.isMGvgSpecialCard(7, 100, 1));
  // The event and the limit break count both take part in the match: changing 7 to 8, or 1 to 0,
  // is enough to lose the card.
  EXPECT_FALSE(gvg.isMGvgSpecialCard(8, 100, 1));
  EXPECT_FALSE(gvg.isMGvgSpecialCard(7, 100, 0));
  MGvgEvent battle;
  battle.eventId = 7;
  battle.gvgBattleId = 2;
  insertRow(battle);
  MGvgEvent found;
  EXPECT_TRUE(gvg.getMGvgEvent(&found, 7, 2));
  // Row (7, 2) exists, yet a null record gives false. Callers cannot use this lookup as a mere
  // existence check.
  EXPECT_FALSE(gvg.getMGvgEvent(nullptr, 7, 2));
}

// ---- wish event

class WishDataTest : public UserDataTest {
 protected:
  static OUserWishTreasureOpen box(int eventId, int index, int rewardId) {
    OUserWishTreasureOpen row;
    row.event_id = eventId;
    row.treasure_idx = index;
    row.reward_id = rewardId;
    return row;
  }
  // Asks the manager on every call instead of keeping a pointer, so the calls after restart() do
  // not use a pointer taken before it.
  static Data::OUserWishData* opened() { return Data::OtherDataManager::sharedManager()->getOUserWishData(); }
  Data::WishDataWork work;
};

TEST_F(WishDataTest, OpenedTreasuresShowAfterTheNextReadAndSurviveARestart) {
  EXPECT_TRUE(opened()->getOUserWishTreasureList(1).empty());
  EXPECT_TRUE(opened()->saveOUserWishTreasureOpen(box(1, 0, 50)));
  // The list was empty: the read goes to the file.
  ASSERT_EQ(1u, opened()->getOUserWishTreasureList(1).size());
  // Saving writes to the file but does not add to a list that already has rows. Box 1 therefore
  // stays out of the count until something causes a new read, here the restart.
  EXPECT_TRUE(opened()->saveOUserWishTreasureOpen(box(1, 1, 51)));
  EXPECT_EQ(1u, opened()->getOUserWishTreasureList(1).size());  // not read again yet

  restart();
  const std::vector<OUserWishTreasureOpen> boxes = opened()->getOUserWishTreasureList(1);
  ASSERT_EQ(2u, boxes.size());
  EXPECT_EQ(51, boxes[1].reward_id);
  EXPECT_TRUE(opened()->getOUserWishTreasureList(2).empty());
  // Must empty both places: the list request checks what the game sees, and the direct query
  // checks that no rows remain in the table to be read later.
  EXPECT_TRUE(opened()->deleteAllTresureOpenData());
  EXPECT_TRUE(opened()->getOUserWishTreasureListAll().empty());
  EXPECT_TRUE(otherRows("SELECT * FROM OUserWishTreasureOpen").empty());
}

TEST_F(WishDataTest, ChallengeVoiceThresholdsRunFromHighestToLowest) {
  createMasterTable<MWishChallengeVoice>();
  // The thresholds go in from lowest to highest with 10 twice, so the expected 30, 10, 0 can come
  // neither from insertion order nor from a plain copy: it needs a descending sort and the removal
  // of duplicates.
  for (int number : {0, 10, 10, 30}) {
    MWishChallengeVoice voice;
    voice.eventId = 4;
    voice.wishChallengeSituationType = 1;
    voice.numberFrom = number;
    insertRow(voice);
  }
  EXPECT_EQ(std::vector<int>({30, 10, 0}), work.getMWishChallengeVoiceNumberFromList(4, 1));
  EXPECT_TRUE(work.getMWishChallengeVoiceNumberFromList(4, 2).empty());
  // The list for one threshold does keep duplicates: both rows with 10 are returned.
  EXPECT_EQ(2u, work.getMWishChallengeVoiceList(4, 1, 10).size());
}

TEST_F(WishDataTest, ItemRarityOfAnUnknownItemIsZero) {
  createMasterTable<MWishItem>();
  MWishItem item;
  item.itemId = 5;
  item.wishItemId = 1;
  item.wishItemRarityType = 3;
  insertRow(item);
  EXPECT_EQ(3, work.getMWishItemRarity(5));
  // Zero stands for "no such item", so a caller cannot tell an unknown item from one whose stored
  // rarity is 0.
  EXPECT_EQ(0, work.getMWishItemRarity(6));
}

// ---- the user data manager

TEST_F(GuildDataTest, TheManagerDropsTheNewSetsWithTheOthers) {
  Data::UserDataManager* manager = Data::UserDataManager::sharedManager();
  createMasterTable<IUserCasinoTable>();
  createMasterTable<IUserStampcard>();
  Data::IUserGuildData* guilds = manager->getUserGuildData();
  // Repeated requests return the same object, so the sets are shared: what the facade caches is
  // what the manager later clears.
  EXPECT_EQ(guilds, manager->getUserGuildData());
  work.setIGuild(guild("G1", "cached"));
  manager->clearUserData();
  // The guild table has no rows yet, so an empty list here means that the cached G1 is gone. G3 is
  // inserted only after this check, as an empty list is read again on request and would otherwise
  // show it.
  EXPECT_TRUE(manager->getUserGuildData()->getIGuildListAll().empty());
  insertRow(guild("G3", "stored"));
  manager->loadUserData();
  ASSERT_EQ(1u, work.getIGuildListAll().size());
  EXPECT_STREQ("stored", work.getIGuildListAll()[0].name);
  EXPECT_TRUE(manager->getUserDicegameData()->isLoaded());
}

}  // namespace
}  // namespace userdatatest
