// @file Tests of the PvP and raid facades: deck conditions by threshold, season and event rows, and the raid stories that boss kills release.
#include <vector>

#include "data/work/PvPDataWork.h"
#include "data/work/RaidDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::PvPDataWork;
using Data::RaidDataWork;

MSeasonPvpDeckCondition condition(int ratingConditionValue, int dispNo) {
  MSeasonPvpDeckCondition row;
  row.ratingConditionValue = ratingConditionValue;
  row.dispNo = dispNo;
  return row;
}

// The defaults, raid quest 1 and event 7, are the values most lookups below ask for, so a story
// that must be left out names another quest. The storyType is 1 in each row.
MRaidNovel story(int storySeq, int bossSubjugationCount, int novelId, int raidQuestId = 1, int eventId = 7) {
  MRaidNovel row;
  row.eventId = eventId;
  row.raidQuestId = raidQuestId;
  row.storyType = 1;
  row.storySeq = storySeq;
  row.bossSubjugationCount = bossSubjugationCount;
  row.novelId = novelId;
  return row;
}

// Keeps the order of the list, so comparing the ids checks the order of the stories as well as the
// choice.
std::vector<int> novelIds(const std::vector<MRaidNovel>& stories) {
  std::vector<int> ids;
  for (const MRaidNovel& s : stories) ids.push_back(s.novelId);
  return ids;
}

class PvpRaidDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MSeasonPvpDeckCondition>();
    createMasterTable<MPvpRank>();
    createMasterTable<MRaidNovel>();
    createMasterTable<MRaidSpecialCard2g>();
    // These four tables get a lone userId column, since no test here puts rows in them with
    // insertRow. Their rows arrive through the facades' setters and are read back through the
    // facades.
    for (const char* table : { "IUserSeasonPvpRank", "IUserPvpEvent", "IUserSeasonPvpDeck", "IUserRaidNovel" }) {
      masterExec(std::string("CREATE TABLE ") + table + " (userId)");
    }
  }
  PvPDataWork pvp;
  RaidDataWork raid;
};

TEST_F(PvpRaidDataWorkTest, DeckConditionsComeLowestThresholdFirst) {
  EXPECT_TRUE(pvp.getMSeasonPvpDeckConditionListAllValueLow().empty());
  insertRow(condition(30, 3));
  insertRow(condition(10, 1));
  insertRow(condition(20, 2));
  insertRow(condition(-1, 4));  // unsigned: above every other threshold
  std::vector<int> thresholds;
  for (const auto& row : pvp.getMSeasonPvpDeckConditionListAllValueLow()) {
    thresholds.push_back(row.ratingConditionValue);
  }
  // The rows were inserted as 30, 10, 20, -1. Read as an unsigned 32-bit number, -1 is 4294967295
  // and comes last; a signed comparison would put it first.
  EXPECT_EQ((std::vector<int> { 10, 20, 30, -1 }), thresholds);
  MSeasonPvpDeckCondition found;
  EXPECT_TRUE(pvp.getMSeasonPvpDeckCondition(20, 12345, 2, &found));  // the second argument takes no part
  // Threshold 20 exists, but with dispNo 2, so asking for dispNo 3 finds nothing: both values have
  // to match.
  EXPECT_FALSE(pvp.getMSeasonPvpDeckCondition(20, 0, 3, &found));
}

// The keys differ from table to table. The event entry goes by user alone, so event 2 overwrites
// event 1. The rank goes by user and season, so three writes leave two rows: season 1 with the
// later count of 8, and season 2.
TEST_F(PvpRaidDataWorkTest, SeasonAndEventRowsReplaceByTheirKeys) {
  IUserPvpEvent entry;
  entry.userId = kMyUserId;
  entry.eventId = 1;
  pvp.setIUserPvpEvent(entry);
  entry.eventId = 2;  // another event: still the player's one row
  pvp.setIUserPvpEvent(entry);
  ASSERT_EQ(1u, pvp.getIUserPvpEventListAll().size());
  EXPECT_EQ(2, pvp.getIUserPvpEventListAll()[0].eventId);

  IUserSeasonPvpRank rank;
  rank.userId = kMyUserId;
  rank.seasonPvpId = 1;
  rank.ratingCount = 5;
  pvp.setIUserSeasonPvpRank(rank);
  rank.ratingCount = 8;
  pvp.setIUserSeasonPvpRank(rank);
  rank.seasonPvpId = 2;
  pvp.setIUserSeasonPvpRank(rank);
  ASSERT_EQ(2u, pvp.getIUserSeasonPvpRankListAll().size());
  IUserSeasonPvpRank found;
  ASSERT_TRUE(pvp.getIUserSeasonPvpRank(kMyUserId, 1, &found));
  EXPECT_EQ(8, found.ratingCount);

  IUserSeasonPvpDeck slot;
  slot.userId = kMyUserId;
  slot.dispNo = 2;
  pvp.setIUserSeasonPvpDeck(slot);
  IUserSeasonPvpDeck foundSlot;
  // The row sets no season, yet 999 as second argument still finds it: user and dispNo decide. In
  // the next check the 2 stands in the ignored place and dispNo 1 has no row.
  EXPECT_TRUE(pvp.getIUserSeasonPvpDeck(kMyUserId, 999, 2, &foundSlot));
  EXPECT_FALSE(pvp.getIUserSeasonPvpDeck(kMyUserId, 2, 1, &foundSlot));
}

TEST_F(PvpRaidDataWorkTest, ANullRecordOnlyAsksWhetherTheRankExists) {
  MPvpRank rank;
  rank.pvpRank = 4;
  insertRow(rank);
  EXPECT_TRUE(pvp.getMPvpRank(nullptr, 4));
  EXPECT_FALSE(pvp.getMPvpRank(nullptr, 5));
}

// A story is released when its count is at least 1 and at most the number of kills; the list
// follows storySeq, with one story for each. For 2 kills, 101 (count 1) and 106 (count 2) qualify,
// 103 needs 3, and 111 is held back because 101 already stands for storySeq 1.
TEST_F(PvpRaidDataWorkTest, BossKillsReleaseTheStoriesOfTheirCounts) {
  insertRow(story(2, 3, 103));
  insertRow(story(1, 1, 101));
  insertRow(story(0, 0, 100));  // count 0: never released
  insertRow(story(1, 2, 111));  // the same storySeq again: the earlier row stands
  insertRow(story(3, 1, 104, 2));  // another raid quest
  insertRow(story(10000, 1, 105));  // beyond the story range
  insertRow(story(4, 2, 106));

  EXPECT_EQ((std::vector<int> { 101 }), novelIds(raid.getMRaidNovelListFromBossKill(7, 1, 1)));
  EXPECT_EQ((std::vector<int> { 101, 106 }), novelIds(raid.getMRaidNovelListFromBossKill(7, 1, 2)));
  EXPECT_EQ((std::vector<int> { 101, 103, 106 }), novelIds(raid.getMRaidNovelListFromBossKill(7, 1, 3)));
  // The row with count 0 would satisfy a plain "count up to kills" test, so an empty list here
  // shows that 0 is ruled out.
  EXPECT_TRUE(raid.getMRaidNovelListFromBossKill(7, 1, 0).empty());
  EXPECT_TRUE(raid.getMRaidNovelListFromBossKill(8, 1, 3).empty());
}

// The flag picks the end: false gives the lowest storySeq and true the highest. Rows are inserted
// as 3, 1, 2, 9999 so neither end depends on insertion order, and 9999 still counts as a story.
TEST_F(PvpRaidDataWorkTest, TheFirstAndLastStoryOfARaidQuest) {
  MRaidNovel picked;
  EXPECT_FALSE(raid.getMRaidNovelFromSequence(7, 1, false, &picked));
  insertRow(story(3, 0, 3));
  insertRow(story(1, 0, 1));
  insertRow(story(2, 0, 2));
  insertRow(story(9999, 0, 9999));
  ASSERT_TRUE(raid.getMRaidNovelFromSequence(7, 1, false, &picked));
  EXPECT_EQ(1, picked.novelId);
  ASSERT_TRUE(raid.getMRaidNovelFromSequence(7, 1, true, &picked));
  EXPECT_EQ(9999, picked.novelId);
  EXPECT_FALSE(raid.getMRaidNovelFromSequence(7, 2, false, &picked));
  // The limit is exclusive: below 3 come 1 and 2, sorted by storySeq. The call names no raid
  // quest.
  EXPECT_EQ((std::vector<int> { 1, 2 }), novelIds(raid.getMRaidNovelListFromUnderSequence(7, 3)));
}

TEST_F(PvpRaidDataWorkTest, SpecialCardsAndRecordedStories) {
  MRaidSpecialCard2g card;
  card.eventId = 7;
  card.cardId = 50;
  card.limitBreakCount = 1;
  card.skillLevel = 4;
  card.convergeCount = 2;
  insertRow(card);
  // Only event, card and limitBreakCount are asked for; the skill level and converge count of the
  // row play no part in the call.
  EXPECT_TRUE(raid.isMRaidSpecialCard(7, 50, 1));
  EXPECT_FALSE(raid.isMRaidSpecialCard(7, 50, 0));

  IUserRaidNovel recorded;
  recorded.userId = kMyUserId;
  recorded.eventId = 7;
  recorded.storyType = 1;
  recorded.storySeq = 2;
  raid.setIUserRaidNovel(recorded);
  raid.setIUserRaidNovel(recorded);
  recorded.storySeq = 3;
  raid.setIUserRaidNovel(recorded);
  // Recording the same story twice leaves one row, and storySeq 3 adds the second.
  EXPECT_EQ(2u, raid.getIUserRaidNovelListAll().size());
  IUserRaidNovel found;
  EXPECT_TRUE(raid.getIUserRaidNovel(7, 1, 2, &found));
  // The middle argument is the storyType. Sequence 2 is recorded under type 1, so type 2 finds
  // nothing.
  EXPECT_FALSE(raid.getIUserRaidNovel(7, 2, 2, &found));
}

}  // namespace
}  // namespace userdatatest
