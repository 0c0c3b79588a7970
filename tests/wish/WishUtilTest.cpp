// @file The wish event's shared rules: the bingo sheet change, challenge materials and affordability, challenge groups and voice tiers.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/wish/WishUtil.h"
#include "data/master/item/MConsumeItem.h"
#include "data/master/wish/MWishChallenge.h"
#include "data/master/wish/MWishChallengeGroup.h"
#include "data/master/wish/MWishChallengeItem.h"
#include "data/master/wish/MWishChallengeVoice.h"
#include "tests/support/MasterRows.h"
#include "tests/wish/WishTestSupport.h"

namespace wishtest {
namespace {

// Seeds the master tables that WishUtil's rules read. The helpers start from a zero-initialised
// row, so a column a test does not name reads as 0. Insertion order matters: the material slots,
// the group list and the voice list are all expected in the order their rows went in, so
// reordering the insert calls changes what the tests check.
class WishUtilTest : public WishTest {
 protected:
  static void challenge(int eventId, int challengeId, int materialGroupId, int groupId = 0) {
    MWishChallenge row {};
    row.eventId = eventId;
    row.challengeId = challengeId;
    row.materialGroupId = materialGroupId;
    row.challengeGroupId = groupId;
    testsupport::insertRow(row);
  }
  static void material(int materialGroupId, int itemId, int count) {
    MWishChallengeItem row {};
    row.materialGroupId = materialGroupId;
    row.itemId = itemId;
    row.count = count;
    testsupport::insertRow(row);
  }
  // A material fills its slot only if its item also has a row here; the material row alone is not
  // enough.
  static void consumeItem(int itemId) {
    MConsumeItem row {};
    row.itemId = itemId;
    testsupport::insertRow(row);
  }
  static void voice(int eventId, int situation, int numberFrom, int voiceId) {
    MWishChallengeVoice row {};
    row.eventId = eventId;
    row.wishChallengeSituationType = situation;
    row.numberFrom = numberFrom;
    row.voiceId = voiceId;
    testsupport::insertRow(row);
  }
};

TEST_F(WishUtilTest, TheSheetsLinesAreItsCompleteRowsColumnsAndDiagonals) {
  struct Case {
    std::vector<int> cleared;
    int lines;
  };
  // The cells are numbered 1 to 9 row by row on a 3x3 sheet. { 1, 2, 3, 5, 9 } holds the top row
  // and the diagonal 1-5-9, so 2 lines; a full sheet has 3 rows, 3 columns and 2 diagonals, so 8.
  // A repeated cell counts once, and 0, 10 and -1 lie off the sheet and are ignored, which leaves
  // just 1-5-9 in the fifth case.
  const std::vector<Case> cases = {
    { { 1, 2, 3, 5, 9 }, 2 },
    { { 1, 2, 3, 4, 5, 6, 7, 8, 9 }, 8 },
    { {}, 0 },
    { { 1, 1, 2, 2, 3 }, 1 },
    { { 0, 10, -1, 1, 5, 9 }, 1 },
    { { 3, 5, 7, 4, 6 }, 2 },
  };
  for (const Case& entry : cases) EXPECT_EQ(entry.lines, WishUtil::countBingoLines(entry.cleared));
}

// The configuration is read once per test, so each asked count has its own.
TEST_F(WishUtilTest, TwoLinesAllowTheChangeWhenTwoAreAskedFor) {
  setConfig(WishUtil::kRequiredBingoKey, "2");
  Work::BingoInfo bingo;
  bingo.clearedBingoMassList = { 1, 2, 3, 5, 9 };
  // Reaching the asked count exactly is enough: two lines against a required 2. The top row alone
  // makes one line, and an empty list makes none.
  EXPECT_TRUE(WishUtil::canChangeBingo(bingo));
  bingo.clearedBingoMassList = { 1, 2, 3 };
  EXPECT_FALSE(WishUtil::canChangeBingo(bingo));
  bingo.clearedBingoMassList.clear();
  EXPECT_FALSE(WishUtil::canChangeBingo(bingo));
}

TEST_F(WishUtilTest, TwoLinesAreNotEnoughWhenThreeAreAskedFor) {
  setConfig(WishUtil::kRequiredBingoKey, "3");
  Work::BingoInfo bingo;
  bingo.clearedBingoMassList = { 1, 2, 3, 5, 9 };
  EXPECT_FALSE(WishUtil::canChangeBingo(bingo));
  bingo.clearedBingoMassList = { 1, 2, 3, 4, 5, 6, 7, 8, 9 };
  EXPECT_TRUE(WishUtil::canChangeBingo(bingo));
}

TEST_F(WishUtilTest, AChallengeTakesAtMostThreeMaterialsWithNeededAndOwnedCounts) {
  challenge(7, 1, 100);
  // Item 99 is deliberately left out here, so the second material row finds no item.
  for (int itemId : { 31, 32, 33, 34 }) consumeItem(itemId);
  material(100, 31, 3);
  material(100, 99, 1);  // no such item: its slot stays empty
  material(100, 33, 2);
  material(100, 34, 1);  // a fourth row
  setItem(31, 4);
  Data::TWishChallengeParameter parameter;
  ASSERT_TRUE(WishUtil::getTWishChallengeParameter(7, 1, &parameter));
  EXPECT_EQ(1, parameter.challenge.challengeId);
  // Slots follow the material rows by position and do not close up: item 99 leaves slot 1 at 0 and
  // item 33 still lands in slot 2. The fourth row, item 34, gets no slot; it is reported through
  // the assert text, yet the call still returns true.
  EXPECT_EQ(31, parameter.items[0].itemId);
  EXPECT_EQ(3, parameter.needCounts[0]);
  EXPECT_EQ(4, parameter.haveCounts[0]);
  EXPECT_EQ(0, parameter.items[1].itemId);
  EXPECT_EQ(33, parameter.items[2].itemId);
  EXPECT_EQ(0, parameter.haveCounts[2]) << "no row owns none";
  EXPECT_TRUE(apitest::leaked("Assert failed: materialGroupId 100に該当するMWishChallengeItemが4つ以上設定されています"));

  // A failed lookup must not write to the output, so a marker value of 5 is set first and has to
  // survive both failing calls. The second call shows that the challenge id alone does not match:
  // challenge 1 exists, but under event 7.
  Data::TWishChallengeParameter untouched;
  untouched.selectCount = 5;
  EXPECT_FALSE(WishUtil::getTWishChallengeParameter(7, 2, &untouched));
  EXPECT_FALSE(WishUtil::getTWishChallengeParameter(8, 1, &untouched)) << "another event's id";
  EXPECT_EQ(5, untouched.selectCount);
}

TEST_F(WishUtilTest, AChallengeIsAffordableWhenEveryUsedSlotIsCovered) {
  Data::TWishChallengeParameter needsThree;
  needsThree.challenge.challengeId = 1;
  needsThree.items[1].itemId = 31;
  needsThree.needCounts[1] = 3;
  needsThree.haveCounts[1] = 3;
  // Copied before the one change, so it differs from needsThree just in its id and in owning 2 of
  // the 3 needed pieces.
  Data::TWishChallengeParameter holdsTwo = needsThree;
  holdsTwo.challenge.challengeId = 2;
  holdsTwo.haveCounts[1] = 2;
  Data::TWishChallengeParameter free;
  free.challenge.challengeId = 3;
  free.needCounts[0] = 9;  // an empty slot asks for nothing
  // The ids come back in the order of the parameters passed in, here 3 before 1, not sorted by id.
  EXPECT_EQ((std::vector<int> { 3, 1 }), WishUtil::getCreatePossibleChallengeIdList({ &free, &holdsTwo, &needsThree }));
}

TEST_F(WishUtilTest, GroupsListTheirChallengesInMasterOrder) {
  MWishChallengeGroup first {};
  first.eventId = 7;
  first.challengeGroupId = 2;
  MWishChallengeGroup second = first;
  second.challengeGroupId = 1;
  MWishChallengeGroup elsewhere = first;
  elsewhere.eventId = 8;
  // Group 2 goes in before group 1, so the expected order proves that the list is not sorted by
  // id. The group and the challenge of event 8 reuse group id 2, so matching by group id alone
  // would wrongly bring in challenge 14.
  testsupport::insertRow(first);
  testsupport::insertRow(second);
  testsupport::insertRow(elsewhere);
  challenge(7, 11, 0, 2);
  challenge(7, 12, 0, 1);
  challenge(7, 13, 0, 2);
  challenge(8, 14, 0, 2);
  const std::vector<Data::TWishChallengeGroupData> groups = WishUtil::getTWishChallengeGroupDataList(7);
  ASSERT_EQ(2u, groups.size());
  EXPECT_EQ(2, groups[0].group.challengeGroupId);
  EXPECT_EQ((std::vector<int> { 11, 13 }), groups[0].challengeIdList);
  EXPECT_EQ((std::vector<int> { 12 }), groups[1].challengeIdList);
}

TEST_F(WishUtilTest, TheVoiceTierIsTheLargestThresholdNotAboveTheNumber) {
  // The rows are out of threshold order on purpose, and two act as decoys: for the number 49,
  // event 8's threshold 40 would beat 10 if the event were ignored, and for 9, situation 2's
  // threshold 5 would beat 0 if the situation were ignored.
  voice(7, 1, 10, 101);
  voice(7, 1, 0, 100);
  voice(7, 1, 50, 150);
  voice(7, 1, 10, 102);
  voice(7, 2, 5, 200);
  voice(8, 1, 40, 300);
  EXPECT_EQ(10, WishUtil::getMWishChallengeVoiceNumberFrom(7, 1, 49));
  EXPECT_EQ(50, WishUtil::getMWishChallengeVoiceNumberFrom(7, 1, 50));
  EXPECT_EQ(0, WishUtil::getMWishChallengeVoiceNumberFrom(7, 1, 9));
  // Both rows that share the threshold 10 are returned, in table order; the lower tier at 0 is not
  // added to them.
  const std::vector<MWishChallengeVoice> lines = WishUtil::getMWishChallengeVoiceList(7, 1, 49);
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ(101, lines[0].voiceId);
  EXPECT_EQ(102, lines[1].voiceId);

  // Tiers 10 and 50 only: a number below both gives 0 and no lines.
  voice(9, 1, 10, 401);
  voice(9, 1, 50, 402);
  // A returned 0 is ambiguous: event 7 has a real tier at 0, while here it means that no tier was
  // reached. The empty list is what tells the two apart.
  EXPECT_EQ(0, WishUtil::getMWishChallengeVoiceNumberFrom(9, 1, 5));
  EXPECT_TRUE(WishUtil::getMWishChallengeVoiceList(9, 1, 5).empty());
}

}  // namespace
}  // namespace wishtest
