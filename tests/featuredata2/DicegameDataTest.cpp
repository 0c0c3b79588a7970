// @file Tests of the dice game data: the player's table set, board and story lookups, the next story threshold and the raise-card steps.
#include <cstring>
#include <string>
#include <vector>

#include "data/master/MDataManager.h"
#include "data/master/dicegame/MDicegameData.h"
#include "data/user/UserDataManager.h"
#include "data/work/DicegameDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::DicegameDataWork;

// Some rows in these tests are written as column texts with the event as "9"; a change to this
// constant has to be made there too.
constexpr int kEvent = 9;
constexpr int kCard = 300;

// The condition is the success count at which the story opens. The order in which these rows are
// inserted matters to the threshold test.
MDicegameCharacterNovel characterNovel(int characterId, int storySeq, int condition) {
  MDicegameCharacterNovel row;
  row.eventId = kEvent;
  row.characterId = characterId;
  row.storySeq = storySeq;
  row.successCountConditon = condition;
  return row;
}

// One step of the shared card: a raise type and the point value at which the step is reached.
MRaiseCardPoint step(int raiseType, int raisePoint) {
  MRaiseCardPoint row;
  row.eventId = kEvent;
  row.cardId = kCard;
  row.raiseType = raiseType;
  row.raisePoint = raisePoint;
  return row;
}

// The card can be replaced because one lookup takes rows of any card in the event while another
// looks at the given card only; a row of a second card tells them apart.
MRaiseLevelDistributionCount distribution(int count, int raiseLevel, int cardId = kCard) {
  MRaiseLevelDistributionCount row;
  row.eventId = kEvent;
  row.cardId = cardId;
  row.count = count;
  row.raiseLevel = raiseLevel;
  return row;
}

class DicegameDataTest : public UserDataTest {
 protected:
  // Shortens access to the shared set, the same one whose rows the facade reads and changes in
  // these tests.
  static Data::IUserDicegameData* dice() { return Data::UserDataManager::sharedManager()->getUserDicegameData(); }
  DicegameDataWork work;
};

// ---- the player's table set

TEST_F(DicegameDataTest, TheSetIsReadOnceUnlessAReloadIsForced) {
  createMasterTable<IUserDicegame>();
  IUserDicegame standing;
  standing.userId = kMyUserId;
  standing.eventId = kEvent;
  standing.raiseLevel = 3;
  insertRow(standing);
  // The test has called no load, yet the set must already count as loaded. That is the state in
  // which an unforced load is expected to do nothing.
  ASSERT_TRUE(dice()->isLoaded());
  IUserDicegame changed = standing;
  changed.raiseLevel = 8;
  work.setIUserDicegame(changed);
  // Without force a loaded set is left alone, so the cached 8 survives. The forced load further
  // down replaces it with the stored 3, which also shows that the set never reached the database.
  dice()->loadUserData(false);
  IUserDicegame found;
  ASSERT_TRUE(work.getIUserDicegame(kMyUserId, kEvent, &found));
  EXPECT_EQ(8, found.raiseLevel);
  dice()->loadUserData(true);
  ASSERT_TRUE(work.getIUserDicegame(kMyUserId, kEvent, &found));
  EXPECT_EQ(3, found.raiseLevel);
}

TEST_F(DicegameDataTest, AfterAClearASetRowStandsAloneAndOneChallengePerEvent) {
  createMasterTable<IUserDicegameChallenge>();
  IUserDicegameChallenge challenge;
  challenge.userId = kMyUserId;
  challenge.eventId = kEvent;
  challenge.massId = 4;
  insertRow(challenge);
  // Drops the cached rows while the database keeps square 4. The list read after the set must show
  // 7: a request that finds a row in the cache does not fetch the stored one over it.
  dice()->clearUserData();
  IUserDicegameChallenge next = challenge;
  next.massId = 7;
  work.setIUserDicegameChallenge(next);  // no read first: appended to the empty list
  std::vector<IUserDicegameChallenge> rows = work.getIUserDicegameChallengeListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(7, rows[0].massId);
  next.massId = 9;
  work.setIUserDicegameChallenge(next);  // same player and event, another square: overwritten
  rows = work.getIUserDicegameChallengeListAll();
  ASSERT_EQ(1u, rows.size());
  EXPECT_EQ(9, rows[0].massId);
}

TEST_F(DicegameDataTest, SquaresStillToAdvanceReadAsAnUnsignedNumber) {
  createMasterTable<IUserDicegameMass>();
  // 4000000000 is above 2147483647, the largest signed 32-bit value, so a signed conversion would
  // spoil it. The .7 must be cut off, not rounded, which would give 4000000001.
  insertMaster("IUserDicegameMass", {{"userId", "1001"}, {"eventId", "9"}, {"advanceNumberRest", "4000000000.7"}});
  IUserDicegameMass mass;
  ASSERT_TRUE(work.getIUserDicegameMass(kMyUserId, kEvent, &mass));
  EXPECT_EQ(4000000000u, mass.advanceNumberRest);
}

// ---- board lookups

TEST_F(DicegameDataTest, DecorationsAreFoundOnlyAtTheirExactWholeNumberPosition) {
  createMasterTable<MDicegameMapDecoration>();
  MDicegameMapDecoration tree;
  tree.eventId = kEvent;
  tree.dicegameMapId = 2;
  // The position is stored as floats but looked up by whole numbers. Small whole values such as 3
  // and 4 are exact in a float, so comparing for equality works for them.
  tree.massX = 3.0f;
  tree.massY = 4.0f;
  std::strcpy(tree.resourceId, "tree");
  MDicegameMapDecoration half = tree;
  half.massX = 5.5f;
  std::strcpy(half.resourceId, "half");
  insertRow(tree);
  insertRow(half);
  MDicegameMapDecoration found;
  ASSERT_TRUE(work.getMDicegameMapDecoration(kEvent, 2, 3, 4, &found));
  EXPECT_STREQ("tree", found.resourceId);
  // A decoration at 5.5 is found neither at 5 nor at 6, so the position is not rounded or cut
  // before the comparison. The list, which ignores positions, still contains it.
  EXPECT_FALSE(work.getMDicegameMapDecoration(kEvent, 2, 5, 4, &found));
  EXPECT_FALSE(work.getMDicegameMapDecoration(kEvent, 2, 6, 4, &found));
  EXPECT_EQ(2u, work.getMDicegameMapDecorationlList(kEvent, 2).size());
}

TEST_F(DicegameDataTest, SpecialGroupsAndDiceAndSpecialCards) {
  createMasterTable<MDicegameMapSpecialGroup>();
  createMasterTable<MDicegameDice>();
  createMasterTable<MDicegameSpecialCard>();
  MDicegameMapSpecialGroup special;
  special.eventId = kEvent;
  special.dicegameMapGroupId = 1;
  std::strcpy(special.startDatetime, "2020-06-15T00:00:00");
  std::strcpy(special.endDatetime, "first");
  // Both rows share event and group, which leaves the start time as the only way to tell them
  // apart. It is matched as an exact text: a day later finds nothing, and neither does a null
  // text.
  MDicegameMapSpecialGroup later = special;
  std::strcpy(later.startDatetime, "2020-06-16T00:00:00");
  insertRow(special);
  insertRow(later);
  MDicegameMapSpecialGroup found;
  ASSERT_TRUE(work.getMDicegameMapSpecialGroup(kEvent, 1, "2020-06-16T00:00:00", &found));
  EXPECT_STREQ("2020-06-16T00:00:00", found.startDatetime);
  EXPECT_FALSE(work.getMDicegameMapSpecialGroup(kEvent, 1, "2020-06-17T00:00:00", &found));
  EXPECT_FALSE(work.getMDicegameMapSpecialGroup(kEvent, 1, nullptr, &found));

  MDicegameDice golden;
  golden.diceId = 1;
  golden.diceType = 2;
  insertRow(golden);
  // The flag selects by kind of die: one with diceType 2 appears only when it is true. As this is
  // the only row, the other list must be empty.
  EXPECT_TRUE(work.getMDicegameDiceListWithType(false).empty());
  EXPECT_EQ(1u, work.getMDicegameDiceListWithType(true).size());

  MDicegameSpecialCard card;
  card.eventId = kEvent;
  card.cardId = kCard;
  card.limitBreakCount = 1;
  // Only the four-key lookup looks at convergeCount: 2 is found and 3 is not. The yes-or-no check
  // is asked without it and matches on event, card and limit break count.
  card.convergeCount = 2;
  insertRow(card);
  EXPECT_TRUE(work.isMDicegameSpecialCard(kEvent, kCard, 1));
  EXPECT_FALSE(work.isMDicegameSpecialCard(kEvent, kCard, 0));
  EXPECT_FALSE(work.isMDicegameSpecialCard(kEvent + 1, kCard, 1));
  MDicegameSpecialCard special2;
  EXPECT_TRUE(work.getMDicegameSpecialCard(kEvent, kCard, 1, 2, &special2));
  EXPECT_FALSE(work.getMDicegameSpecialCard(kEvent, kCard, 1, 3, &special2));
}

// ---- stories

TEST_F(DicegameDataTest, NextStoryThresholdIsDecidedByTheFirstDecidingRow) {
  createMasterTable<MDicegameCharacterNovel>();
  // The higher threshold is inserted first on purpose. Rows are examined in table order and the
  // first that decides ends the search, so a count of 0 gives 5 even though the threshold of 3 is
  // nearer.
  insertRow(characterNovel(1, 1, 5));
  insertRow(characterNovel(1, 2, 3));
  insertRow(characterNovel(2, 1, 10));
  struct Case {
    int characterId;
    unsigned int successCount;
    // Says what an exact match means. With true, a count equal to a threshold gives 0; with false
    // that row is skipped and the search goes on, ending in -1 if no later threshold is larger
    // than the count.
    bool flag;
    int expected;
  };
  const Case cases[] = {
      {1, 3, true, 5},    // the row of 5 comes first and decides
      {1, 5, true, 0},    // a story opens at exactly this count
      {1, 5, false, -1},  // passed over; the row of 3 is smaller
      {1, 0, false, 5},
      {1, 6, true, -1},   // every story open
      {2, 10, false, -1},
      {2, 9, false, 10},
      {3, 0, true, -1},   // a character without stories
  };
  for (const Case& c : cases) {
    // Failures print the character, the count and the flag, since the cases share one line of
    // code.
    EXPECT_EQ(c.expected, work.getNextNovelSuccessCountCondition(kEvent, c.characterId, c.successCount, c.flag))
        << c.characterId << " " << c.successCount << " " << c.flag;
  }
}

TEST_F(DicegameDataTest, StoryCharactersAreListedOnceInFirstRowOrder) {
  createMasterTable<MDicegameCharacterNovel>();
  // Asks before any row exists: the empty answer must not stick, or the rows inserted next would
  // stay unseen.
  EXPECT_TRUE(work.getNovelCharacterIdListFromEventId(kEvent).empty());
  insertRow(characterNovel(4, 1, 1));
  insertRow(characterNovel(2, 1, 1));
  insertRow(characterNovel(4, 2, 3));
  // The rows come as 4, 2, 4. The second 4 is dropped and the order of first appearance is kept,
  // so the result is neither sorted nor doubled.
  EXPECT_EQ(std::vector<int>({4, 2}), work.getNovelCharacterIdListFromEventId(kEvent));
  EXPECT_EQ(2u, work.getMDicegameCharacterNovelList(kEvent, 4).size());
  MDicegameCharacterNovel novel;
  EXPECT_TRUE(work.getMDicegameCharacterNovel(kEvent, 4, 2, &novel));
  EXPECT_EQ(3, novel.successCountConditon);
}

TEST_F(DicegameDataTest, AChoiceWithoutAnimationFindsNone) {
  createMasterTable<MDicegameNovelChoice>();
  createMasterTable<MDicegameNovelChoiceAnimation>();
  createMasterTable<MDicegameNovelChallenge>();
  MDicegameNovelChallenge challenge;
  challenge.eventId = kEvent;
  challenge.novelChallengeId = 6;
  insertRow(challenge);
  MDicegameNovelChoice yes;
  yes.eventId = kEvent;
  yes.novelChallengeId = 6;
  yes.selectNo = 1;
  // Differs from the first choice in selectNo alone. The animation belongs to selection 1, so
  // finding one for this choice would mean that the selection was left out of the match.
  MDicegameNovelChoice no = yes;
  no.selectNo = 2;
  insertRow(yes);
  insertRow(no);
  MDicegameNovelChoiceAnimation cheer;
  cheer.eventId = kEvent;
  cheer.novelChallengeId = 6;
  cheer.selectNo = 1;
  std::strcpy(cheer.resultSerif, "well done");
  insertRow(cheer);
  MDicegameNovelChoiceAnimation found;
  ASSERT_TRUE(work.getMDicegameNovelChoiceAnimationFromMDicegameNovelChoice(yes, &found));
  EXPECT_STREQ("well done", found.resultSerif);
  EXPECT_FALSE(work.getMDicegameNovelChoiceAnimationFromMDicegameNovelChoice(no, &found));
  // The challenge record serves as the key: its event and challenge number lead to both choices,
  // whether or not they have an animation.
  EXPECT_EQ(2u, work.getMDicegameNovelChoiceListFromMDicegameNovelChallenge(challenge).size());
  EXPECT_EQ(1u, work.getMDicegameChoiceAnimationListFrom(kEvent, 6).size());
}

// ---- raise cards

TEST_F(DicegameDataTest, EveryRaiseTypeReadsItsOwnPointField) {
  IUserRaiseCard card;
  // Each field gets the number of its own raise type, so two swapped fields, or one type reading
  // another's field, would show as a wrong number.
  card.offensePoint = 1;
  card.defensePoint = 2;
  card.skill1RangePoint = 3;
  card.skill1EffectPoint = 4;
  card.skill2RangePoint = 5;
  card.skill2EffectPoint = 6;
  card.supportSkill1RangePoint = 7;
  card.supportSkill1EffectPoint = 8;
  card.supportSkill2RangePoint = 9;
  card.supportSkill2EffectPoint = 10;
  for (int type = 1; type <= 10; ++type) {
    EXPECT_EQ(static_cast<unsigned int>(type), DicegameDataWork::getRaisePointFromRaiseType(type, card)) << type;
  }
  // The valid types run from 1 to 10. Those just outside the range read as 0 points instead of
  // falling back to some field.
  EXPECT_EQ(0u, DicegameDataWork::getRaisePointFromRaiseType(0, card));
  EXPECT_EQ(0u, DicegameDataWork::getRaisePointFromRaiseType(11, card));
}

TEST_F(DicegameDataTest, NextAndPreviousStepsStopAtTheEnds) {
  createMasterTable<MRaiseCardPoint>();
  insertRow(step(1, 10));
  insertRow(step(1, 20));
  insertRow(step(1, 30));
  // A step of another type lying between 10 and 20. The next step after 10 for type 1 must be 20;
  // if the type were ignored, 15 would be chosen.
  insertRow(step(2, 15));
  MRaiseCardPoint found;
  ASSERT_TRUE(work.getNextMRaiseCardPoint(kEvent, kCard, 1, 10, &found));
  EXPECT_EQ(20, found.raisePoint);
  // The starting point need not be a step itself: from 0 the first step, 10, is next. The
  // comparison is strict, so a card standing on 10 moves to 20 and does not get 10 again.
  ASSERT_TRUE(work.getNextMRaiseCardPoint(kEvent, kCard, 1, 0, &found));
  EXPECT_EQ(10, found.raisePoint);
  // Past the last step, as before the first, the answer is false, so callers must check the result
  // before using the record.
  EXPECT_FALSE(work.getNextMRaiseCardPoint(kEvent, kCard, 1, 30, &found));
  ASSERT_TRUE(work.getPrevMRaiseCardPoint(kEvent, kCard, 1, 30, &found));
  EXPECT_EQ(20, found.raisePoint);
  EXPECT_FALSE(work.getPrevMRaiseCardPoint(kEvent, kCard, 1, 10, &found));
  EXPECT_TRUE(work.isExistRaiseType(kEvent, kCard, 2));
  EXPECT_FALSE(work.isExistRaiseType(kEvent, kCard, 3));
}

TEST_F(DicegameDataTest, RaiseLevelsAndDistributionCounts) {
  createMasterTable<MRaiseLevel>();
  createMasterTable<MRaiseLevelDistributionCount>();
  // With no level rows the maximum is 1, not 0.
  EXPECT_EQ(1u, work.getRaiseLevelMax());
  MRaiseLevel level;
  level.raiseLevel = 12;
  insertRow(level);
  // The smaller level is inserted last, so the expected 12 has to be the largest value and not
  // simply that of the last row.
  level.raiseLevel = 7;
  insertRow(level);
  EXPECT_EQ(12u, work.getRaiseLevelMax());

  insertRow(distribution(2, 5));
  insertRow(distribution(3, 10));
  insertRow(distribution(4, 8, kCard + 1));
  // Takes the row with the highest level not above the given one. At 4 none qualifies, which gives
  // 0; at 5 the row of level 5 gives 2; at 9 the other card's row of level 8 gives 4.
  EXPECT_EQ(0u, work.getMRaiseLevelDistributionCountWithNearestLevel(kEvent, 4));
  EXPECT_EQ(2u, work.getMRaiseLevelDistributionCountWithNearestLevel(kEvent, 5));
  EXPECT_EQ(4u, work.getMRaiseLevelDistributionCountWithNearestLevel(kEvent, 9));  // any card of the event
  // This check does depend on the card: count 2 needs level 5, so 4 fails and 5 passes. Count 3
  // needs level 10, so 9 fails, and the other card's row at level 8 makes no difference.
  EXPECT_FALSE(work.isReachDistributionCount(kEvent, kCard, 2, 4));
  EXPECT_TRUE(work.isReachDistributionCount(kEvent, kCard, 2, 5));
  EXPECT_FALSE(work.isReachDistributionCount(kEvent, kCard, 3, 9));
}

TEST_F(DicegameDataTest, RecommendedStepsAreCheapestFirstThenByPreferenceAndGatedByLevel) {
  createMasterTable<MRaiseCardPoint>();
  createMasterTable<MRaiseLevelDistributionCount>();
  // Gives the ten types the same two prices, so the points alone cannot settle the order and the
  // rank between types has to show.
  for (int type = 1; type <= 10; ++type) {
    insertRow(step(type, 10));
    insertRow(step(type, 20));
  }
  insertRow(step(11, 10));  // a raise type without rank: left out
  insertRow(distribution(2, 5));
  insertRow(distribution(3, 10));
  IUserRaiseCard card;
  card.eventId = kEvent;
  card.cardId = kCard;
  // Drops type 2 from the results altogether: its steps of 10 and 20 are not above the 20 points
  // already reached.
  card.defensePoint = 20;  // already at its highest step

  // Writes a step as type@point, so "3@10" is the step to 10 of type 3, and a whole ordering can
  // be compared and read at once.
  const auto orderAt = [&](unsigned int raiseLevel) {
    std::vector<std::string> order;
    for (const MRaiseCardPoint& row : work.getPrioritySortRaiseCardPointList(kEvent, kCard, card, raiseLevel)) {
      order.push_back(std::to_string(row.raiseType) + "@" + std::to_string(row.raisePoint));
    }
    return order;
  };
  // Below level 5 no distribution count is reached and only types 1, 3 and 4 are offered. Level 5
  // reaches count 2 and adds types 5 and 6; level 10 reaches count 3 and adds 7 to 10. With two
  // steps per type that makes 6, 10 and 18 entries.
  EXPECT_EQ(std::vector<std::string>({"3@10", "4@10", "1@10", "3@20", "4@20", "1@20"}), orderAt(4));
  EXPECT_EQ(std::vector<std::string>({"3@10", "4@10", "5@10", "6@10", "1@10", "3@20", "4@20", "5@20", "6@20", "1@20"}),
            orderAt(5));
  EXPECT_EQ(std::vector<std::string>({"3@10", "4@10", "5@10", "6@10", "7@10", "8@10", "9@10", "10@10", "1@10",
                                      "3@20", "4@20", "5@20", "6@20", "7@20", "8@20", "9@20", "10@20", "1@20"}),
            orderAt(10));
}

// Tells whether the first step goes before the second. The lower point wins whatever the types; at
// equal points the rank decides, running 3, 4 and on to 10, then 1, then 2. So 10 comes before 1
// although its number is larger.
TEST_F(DicegameDataTest, RecommendOrdersByPointThenByRank) {
  EXPECT_TRUE(Data::recommend(step(1, 10), step(3, 20)));
  EXPECT_FALSE(Data::recommend(step(3, 20), step(1, 10)));
  EXPECT_TRUE(Data::recommend(step(3, 10), step(4, 10)));
  EXPECT_TRUE(Data::recommend(step(10, 10), step(1, 10)));
  EXPECT_TRUE(Data::recommend(step(1, 10), step(2, 10)));
  // A step does not go before its equal. A comparison used with the standard sort has to answer
  // false here, as sorting is undefined otherwise.
  EXPECT_FALSE(Data::recommend(step(2, 10), step(2, 10)));
}

}  // namespace
}  // namespace userdatatest
