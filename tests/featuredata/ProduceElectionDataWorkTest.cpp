// @file Tests of the produce-event and election facades: thresholds reached, level bands at their edges, the player's rows and election lookups.
#include <cstring>
#include <vector>

#include "data/work/ElectionDataWork.h"
#include "data/work/ProduceEventDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::ElectionDataWork;
using Data::ProduceEventDataWork;

// All four parameters are ints, so swapped arguments still compile: event, threshold, number
// within the threshold, then reward. The reward ids in the tests are chosen to be distinct, which
// lets a check on rewardId alone tell which row was picked.
MProduceRankingPointReward pointReward(int eventId, int rankingPoint, int internalNumber, int rewardId) {
  MProduceRankingPointReward row;
  row.eventId = eventId;
  row.rankingPoint = rankingPoint;
  row.internalNumber = internalNumber;
  row.rewardId = rewardId;
  return row;
}

// Event 1 and quest 2 are fixed here, so a lookup has to pass 1 and 2 to see these rows. Both ends
// of the band belong to it.
MProduceMemoriesLevelRangeImg band(int from, int to, int costumeType) {
  MProduceMemoriesLevelRangeImg row;
  row.eventId = 1;
  row.produceQuestId = 2;
  row.fromMemoriesLevel = from;
  row.toMemoriesLevel = to;
  row.costumeType = costumeType;
  return row;
}

class ProduceEventDataWorkTest : public UserDataTest {
 protected:
  // Tables start empty for each test, and insertRow needs the table of its row type, so a new row
  // type used below has to be added here as well.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MProduceRankingPointReward>();
    createMasterTable<MProduceMemoriesLevelNovel>();
    createMasterTable<MProduceMemoriesLevelRangeImg>();
    createMasterTable<MProduceSpecialCard>();
    createMasterTable<MProduceEvent>();
    createMasterTable<IUserProduceQuest>();
  }
  ProduceEventDataWork produce;
};

// Rows go in with their thresholds out of order, so insertion order alone cannot give the right
// answer. With 350 points, event 1 has reached 100 and 300 but not 500; 300 is the highest, and of
// its two rows the one with reward 31 wins. Exactly 100 points already reaches the threshold 100,
// while 99 reaches none.
TEST_F(ProduceEventDataWorkTest, TheHighestRankingThresholdReachedIsAnswered) {
  insertRow(pointReward(1, 300, 1, 31));
  insertRow(pointReward(1, 100, 1, 11));
  insertRow(pointReward(1, 500, 1, 51));
  insertRow(pointReward(1, 300, 2, 32));  // the same threshold again: the earlier row wins
  insertRow(pointReward(2, 200, 1, 21));  // another event
  struct Case {
    int points;
    bool found;
    int rewardId;
  };
  for (const Case& c : { Case { 350, true, 31 }, Case { 99, false, 0 }, Case { 100, true, 11 }, Case { 500, true, 51 },
                         Case { 100000, true, 51 } }) {
    // A fresh record for each case: the 0 expected for 99 points relies on the default rewardId,
    // and a shared record could still hold the 31 of the case before.
    MProduceRankingPointReward reached;
    EXPECT_EQ(c.found, produce.getProduceRankingPointRewardTheMost(1, c.points, &reached)) << c.points;
    EXPECT_EQ(c.rewardId, reached.rewardId) << c.points;
  }
  // This list matches the threshold exactly: event 1 has two rows at 300. Counting the rows up to
  // 300 would add the one at 100 and give 3.
  EXPECT_EQ(2u, produce.getProduceRankingPointRewardListAllByRankingPoint(1, 300).size());
  EXPECT_EQ(4u, produce.getProduceRankingPointRewardListAll(1).size());
}

// The novel id is the level times 100, so the id names the row chosen. Level 9 lies between 5 and
// 10 and falls back to 5, giving 500; level 10 reaches its own row, giving 1000. Level 0 is below
// the first row, and quest 3 has no rows, so both answer false.
TEST_F(ProduceEventDataWorkTest, TheMemoriesStoryOfTheHighestLevelReachedInTheQuest) {
  for (int level : { 1, 5, 10 }) {
    MProduceMemoriesLevelNovel novel;
    novel.eventId = 1;
    novel.produceQuestId = 2;
    novel.memoriesLevel = level;
    novel.novelId = level * 100;
    insertRow(novel);
  }
  MProduceMemoriesLevelNovel reached;
  ASSERT_TRUE(produce.getProduceMemoriesLevelNovelTheMost(1, 2, 9, &reached));
  EXPECT_EQ(500, reached.novelId);
  ASSERT_TRUE(produce.getProduceMemoriesLevelNovelTheMost(1, 2, 10, &reached));
  EXPECT_EQ(1000, reached.novelId);
  EXPECT_FALSE(produce.getProduceMemoriesLevelNovelTheMost(1, 2, 0, &reached));
  EXPECT_FALSE(produce.getProduceMemoriesLevelNovelTheMost(1, 3, 10, &reached));
}

// The two bands touch without overlapping: level 5 is still in the first and 6 is already in the
// second. Levels 0 and 11 lie just outside and answer false, and the record keeps its default
// costumeType of 0.
TEST_F(ProduceEventDataWorkTest, ALevelFindsTheBandThatHoldsItBothEndsIncluded) {
  insertRow(band(1, 5, 10));
  insertRow(band(6, 10, 20));
  struct Case {
    int level;
    bool found;
    int costumeType;
  };
  for (const Case& c : { Case { 1, true, 10 }, Case { 5, true, 10 }, Case { 6, true, 20 }, Case { 10, true, 20 },
                         Case { 11, false, 0 }, Case { 0, false, 0 } }) {
    MProduceMemoriesLevelRangeImg found;
    EXPECT_EQ(c.found, produce.getProduceMemoriesLevelRangeImg(1, 2, c.level, &found)) << c.level;
    EXPECT_EQ(c.costumeType, found.costumeType) << c.level;
  }
  MProduceMemoriesLevelRangeImg exact;
  // Unlike the lookup by level, this one takes both ends of the band as its key. The pair 6 and 10
  // names the second band; 6 and 9 lies inside that band but equals no row, so it fails.
  EXPECT_TRUE(produce.getMProduceMemoriesLevelRangeImg(1, 2, 6, 10, &exact));
  EXPECT_EQ(20, exact.costumeType);
  EXPECT_FALSE(produce.getMProduceMemoriesLevelRangeImg(1, 2, 6, 9, &exact));
}

// The limitBreakCount is part of the question: the only row is for count 1, so the same card of
// the same event at count 0 is not special.
TEST_F(ProduceEventDataWorkTest, SpecialCardsNeedTheirStageAndTheEventRecordIsFoundById) {
  MProduceSpecialCard card;
  card.eventId = 1;
  card.cardId = 40;
  card.limitBreakCount = 1;
  insertRow(card);
  EXPECT_TRUE(produce.isMProduceSpecialCard(1, 40, 1));
  EXPECT_FALSE(produce.isMProduceSpecialCard(1, 40, 0));

  MProduceEvent eventRow;
  eventRow.eventId = 1;
  eventRow.openingNovelId = 77;
  insertRow(eventRow);
  MProduceEvent found;
  ASSERT_TRUE(produce.getMProduceEvent(1, &found));
  EXPECT_EQ(77, found.openingNovelId);
  // The record passed in already holds event 1 from the lookup before, so only the return value
  // tells that event 2 has no row.
  EXPECT_FALSE(produce.getMProduceEvent(2, &found));
}

// User, event and quest together form the key. The first set finds the row of quest 2 and replaces
// it; the second, for quest 3, finds none and appends, which makes two rows.
TEST_F(ProduceEventDataWorkTest, AQuestRowIsReplacedWholeByItsKey) {
  IUserProduceQuest quest;
  quest.userId = kMyUserId;
  quest.eventId = 1;
  quest.produceQuestId = 2;
  quest.memoriesLevel = 3;
  // Only the old row carries an insertion time. That is what lets the last check tell a whole
  // replacement from an update of single fields.
  std::strcpy(quest.insertDatetime, "2020-06-01T00:00:00");
  insertRow(quest);
  // Built from scratch and not copied from the old row, so its insertDatetime is empty when it is
  // stored.
  IUserProduceQuest changed;
  changed.userId = kMyUserId;
  changed.eventId = 1;
  changed.produceQuestId = 2;
  changed.memoriesLevel = 4;
  EXPECT_TRUE(produce.setIUserProduceQuest(changed));
  changed.produceQuestId = 3;
  EXPECT_TRUE(produce.setIUserProduceQuest(changed));
  ASSERT_EQ(2u, produce.getIUserProduceQuestListAll().size());
  IUserProduceQuest found;
  ASSERT_TRUE(produce.getIUserProduceQuest(kMyUserId, 1, 2, &found));
  EXPECT_EQ(4, found.memoriesLevel);
  EXPECT_STREQ("", found.insertDatetime);  // nothing of the old row survives
}

class ElectionDataWorkTest : public UserDataTest {
 protected:
  // Two of these tables hold read-only style lookups that the tests fill with insertRow; the two
  // point tables are filled through the facade's own setters.
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MElectionDailyRankingPrefigure>();
    createMasterTable<MElectionVotingSerif>();
    createMasterTable<ICharacterElectionPoint>();
    createMasterTable<IUserCharacterElectionPoint>();
  }
  ElectionDataWork election;
};

TEST_F(ElectionDataWorkTest, TheForecastOfADayAndTheLinesOfASerifType) {
  struct Forecast {
    int eventId;
    int dateCount;
    int ranking;
  };
  for (const Forecast& f : { Forecast { 1, 1, 1 }, Forecast { 1, 2, 1 }, Forecast { 1, 1, 2 }, Forecast { 2, 1, 1 } }) {
    MElectionDailyRankingPrefigure row;
    row.eventId = f.eventId;
    row.dateCount = f.dateCount;
    row.prefigureRanking = f.ranking;
    // The reward id spells out the key as digits: event, day, ranking. Event 1, day 1, ranking 2
    // gives 100 + 10 + 2 = 112, so each expected number below can be read back to its row.
    row.rewardGroupId = f.eventId * 100 + f.dateCount * 10 + f.ranking;
    insertRow(row);
  }
  std::vector<int> rewards;
  for (const auto& row : election.getMElectionDailyRankingPrefigureList(1, 1)) rewards.push_back(row.rewardGroupId);
  // Day 2 of event 1 (121) and day 1 of event 2 (211) must stay out. The vector comparison also
  // fixes the order of the two rankings.
  EXPECT_EQ((std::vector<int> { 111, 112 }), rewards);
  MElectionDailyRankingPrefigure one;
  // The arguments are event, day, ranking. Swapping the last two would find 112 in place of 121,
  // so the check guards their order.
  ASSERT_TRUE(election.getMElectionDailyRankingPrefigure(1, 2, 1, &one));
  EXPECT_EQ(121, one.rewardGroupId);

  MElectionVotingSerif serif;
  serif.eventId = 1;
  serif.characterId = 5;
  serif.serifType = 2;
  insertRow(serif);
  MElectionVotingSerif found;
  EXPECT_TRUE(election.getMElectionVotingSerif(1, 5, 2, &found));
  // Event and character match the row; the serif type alone differs, and that is enough to find
  // nothing.
  EXPECT_FALSE(election.getMElectionVotingSerif(1, 5, 1, &found));
}

// One record is reused for three writes. The second has the same user, event and character, so 8
// points take the place of 3 and are not added to them; the third changes the character and
// becomes a second row.
TEST_F(ElectionDataWorkTest, PointRowsReplaceByTheirKeys) {
  IUserCharacterElectionPoint given;
  given.userId = kMyUserId;
  given.eventId = 1;
  given.characterId = 5;
  given.point = 3;
  election.setIUserCharacterElectionPoint(given);
  given.point = 8;
  election.setIUserCharacterElectionPoint(given);
  given.characterId = 6;
  election.setIUserCharacterElectionPoint(given);
  EXPECT_EQ(2u, election.getIUserCharacterElectionPointListAll().size());
  IUserCharacterElectionPoint found;
  // The event comes first here and the user second, while getIUserProduceQuest takes the user
  // first. Both are ints in the calls, so a mix-up would not stop the build.
  ASSERT_TRUE(election.getIUserCharacterElectionPoint(1, kMyUserId, 5, &found));
  EXPECT_EQ(8, found.point);
  EXPECT_FALSE(election.getIUserCharacterElectionPoint(2, kMyUserId, 5, &found));

  // This row has no user: it is looked up by event and character alone.
  ICharacterElectionPoint total;
  total.eventId = 1;
  total.characterId = 5;
  total.point = 1000;
  election.setICharacterElectionPoint(total);
  ICharacterElectionPoint foundTotal;
  ASSERT_TRUE(election.getICharacterElectionPoint(1, 5, &foundTotal));
  EXPECT_EQ(1000, foundTotal.point);
}

}  // namespace
}  // namespace userdatatest
