// @file Tests of the quest facade: open chapters by period, the start area, area numbers and the next areas, and the player's progress.
#include <cstring>
#include <vector>

#include "data/work/QuestDataWork.h"
#include "tests/userdata/UserDataTestSupport.h"

namespace userdatatest {
namespace {

using Data::QuestDataWork;

// The dates are copied into the row's fixed arrays, so they must fit, ending zero included. An
// empty string stands for a missing start or end.
MQuestChapter chapter(int chapterId, int chapterType, int chapterSeq, const char* from, const char* to) {
  MQuestChapter row;
  row.chapterId = chapterId;
  row.chapterType = chapterType;
  row.chapterSeq = chapterSeq;
  std::strcpy(row.fromDatetime, from);
  std::strcpy(row.toDatetime, to);
  return row;
}

// The parameters are chapter, area id, sequence, area type, then chapter type. Area type 1 is what
// the numbering below treats as a normal area.
MQuestArea area(int chapterId, int questAreaId, int seqNo, int questAreaType, int chapterType = 1) {
  MQuestArea row;
  row.chapterId = chapterId;
  row.chapterType = chapterType;
  row.questAreaId = questAreaId;
  row.seqNo = seqNo;
  row.questAreaType = questAreaType;
  return row;
}

std::vector<int> chapterIds(const std::vector<MQuestChapter>& chapters) {
  std::vector<int> ids;
  for (const MQuestChapter& c : chapters) ids.push_back(c.chapterId);
  return ids;
}

class QuestDataWorkTest : public UserDataTest {
 protected:
  void SetUp() override {
    UserDataTest::SetUp();
    createMasterTable<MQuestChapter>();
    createMasterTable<MQuestArea>();
    createMasterTable<IUserQuest>();
    createMasterTable<TUserQuestCardReward>();
  }
  QuestDataWork quests;
};

// The start belongs to the period and the end does not: chapter 1 starts at this very second and
// is open, while chapter 2 ends at it and is closed. The two empty dates are not treated alike, as
// chapters 3 and 4 show.
TEST_F(QuestDataWorkTest, AChapterIsOpenFromItsStartUpToButNotAtItsEnd) {
  // Now is 2020-06-15 12:00:00.
  insertRow(chapter(1, 1, 1, "2020-06-15T12:00:00", "2020-07-01T00:00:00"));  // opens now
  insertRow(chapter(2, 1, 2, "2020-06-01T00:00:00", "2020-06-15T12:00:00"));  // closed now
  insertRow(chapter(3, 1, 3, "", "2020-07-01T00:00:00"));                    // no start: always started
  insertRow(chapter(4, 1, 4, "2020-06-01T00:00:00", ""));                    // no end: never open
  insertRow(chapter(5, 2, 1, "2020-06-01T00:00:00", "2020-07-01T00:00:00"));
  insertRow(chapter(6, 1, 5, "2020-06-15T12:00:01", "2020-07-01T00:00:00"));  // a second ahead

  EXPECT_EQ((std::vector<int> { 1, 3 }), chapterIds(quests.getEnableMQuestChapterList(1)));
  // Without an argument no chapter type is filtered out, which adds chapter 5 of type 2.
  EXPECT_EQ((std::vector<int> { 1, 3, 5 }), chapterIds(quests.getEnableMQuestChapterList()));
  EXPECT_EQ(3, quests.getMaxChapterId(1));
  // No chapter of type 7 is open, and the highest id then falls back to 0.
  EXPECT_EQ(0, quests.getMaxChapterId(7));

  // The clock now reads 12:00:01, the start of chapter 6, so it joins the list and becomes the
  // highest open id.
  advanceSeconds(1);
  EXPECT_EQ((std::vector<int> { 1, 3, 6 }), chapterIds(quests.getEnableMQuestChapterList(1)));
  EXPECT_EQ(6, quests.getMaxChapterId(1));

  MQuestChapter next;
  // Only the chapterSeq of the record passed in counts: chapter id 0 and type 9 match no row, yet
  // sequence 1 leads to sequence 2. Sequence 5 further down has no successor.
  ASSERT_TRUE(quests.getNextMQuestChapter(chapter(0, 9, 1, "", ""), &next));
  EXPECT_EQ(2, next.chapterId);  // the first row of chapterSeq 2, whatever its period
  EXPECT_FALSE(quests.getNextMQuestChapter(chapter(0, 1, 5, "", ""), &next));
}

// An area's number is the count of type 1 areas from the start area up to it. In chapter 10, area
// 103 has type 2 and keeps the 2 of area 102, and 104 then becomes 3.
TEST_F(QuestDataWorkTest, AreasAreNumberedFromTheStartAreaByTheirNormalAreas) {
  // seqNo 1 to 5 of types 1, 1, 2, 1, 1; the start area is the smallest id.
  insertRow(area(10, 104, 4, 1));
  insertRow(area(10, 101, 1, 1));
  insertRow(area(10, 102, 2, 1));
  insertRow(area(10, 103, 3, 2));
  insertRow(area(10, 105, 5, 1));
  insertRow(area(10, 100, 1, 1, 2));  // the same chapter in another chapter type
  insertRow(area(11, 201, 1, 1));
  insertRow(area(11, 203, 3, 1));  // a gap at seqNo 2

  // Area 100 has a smaller id but belongs to chapter type 2, so it must not be taken as the start.
  EXPECT_EQ(101, quests.getMQuestStartAreaId(10, 1));
  struct Case {
    int questAreaId;
    int number;
  };
  for (const Case& c : { Case { 101, 1 }, Case { 102, 2 }, Case { 103, 2 }, Case { 104, 3 }, Case { 105, 4 } }) {
    EXPECT_EQ(c.number, quests.getMQuestAreaDispNo(10, 1, c.questAreaId)) << c.questAreaId;
  }
  // An area that is not in the chapter: the number of the last area of the unbroken run.
  EXPECT_EQ(4, quests.getMQuestAreaDispNo(10, 1, 999));
  // The walk goes by consecutive seqNo. In chapter 11 it ends after 201 because seqNo 2 is absent,
  // so 203 is not reached and the number stays 1.
  EXPECT_EQ(1, quests.getMQuestAreaDispNo(11, 1, 203));
  // The display count takes in the four normal areas; the plain count also includes the type 2
  // area and gives 5.
  EXPECT_EQ(4, quests.getMQuestAreaDispNum(10, 1));
  EXPECT_EQ(5, quests.getMQuestAreaNum(10, 1));
  EXPECT_EQ(5u, quests.getMQuestAreaList(10, 1).size());

  MQuestArea next;
  ASSERT_TRUE(quests.getNextMQuestArea(area(10, 102, 2, 1), &next));
  EXPECT_EQ(103, next.questAreaId);
  ASSERT_TRUE(quests.getNextNormalMQuestArea(area(10, 102, 2, 1), &next));
  EXPECT_EQ(104, next.questAreaId);  // the area of type 2 is skipped
  // A null record asks only whether a next normal area exists.
  EXPECT_TRUE(quests.getNextNormalMQuestArea(area(10, 102, 2, 1), nullptr));
  EXPECT_FALSE(quests.getNextNormalMQuestArea(area(10, 105, 5, 1), &next));
  EXPECT_FALSE(quests.getNextNormalMQuestArea(area(11, 201, 1, 1), &next));  // stops at the gap
  EXPECT_FALSE(quests.getNextMQuestArea(area(11, 201, 1, 1), &next));
  // Running out of areas is an ordinary answer: none of the lookups above may log a message about
  // areas.
  EXPECT_EQ(0u, assertionsContaining("エリア"));
}

// The two lookups log different messages, so each is counted once. The numbering does not stop at
// the missing start area but answers 1.
TEST_F(QuestDataWorkTest, AChapterWithoutAreasLogsAndAnswersTheFallbacks) {
  EXPECT_EQ(QuestDataWork::kNoStartArea, quests.getMQuestStartAreaId(50, 1));
  EXPECT_EQ(1u, assertionsContaining("開始エリアIDが見つからない"));
  EXPECT_EQ(1, quests.getMQuestAreaDispNo(50, 1, 1));
  EXPECT_EQ(1u, assertionsContaining("開始エリアが見つからない"));
}

// Reading goes by chapter alone, while writing matches user and chapter. That is why a row of
// another user for chapter 3 is appended and does not replace the first.
TEST_F(QuestDataWorkTest, TheProgressOfAChapterIsFoundByChapterAndReplacedByUserAndChapter) {
  IUserQuest progress;
  progress.userId = kMyUserId;
  progress.chapterId = 3;
  progress.clearCount = 1;
  std::strcpy(progress.insertDatetime, "2020-06-01T00:00:00");
  insertRow(progress);

  IUserQuest found;
  ASSERT_TRUE(quests.getIUserQuest(3, &found));
  EXPECT_EQ(1, found.clearCount);
  found.clearCount = 2;
  // Emptied on purpose: the stored row had a date, so finding an empty one at the end proves that
  // the whole row was replaced.
  found.insertDatetime[0] = '\0';
  EXPECT_TRUE(quests.setIUserQuest(found));  // same user and chapter: replaced whole
  IUserQuest other = found;
  other.userId = kMyUserId + 1;
  EXPECT_TRUE(quests.setIUserQuest(other));  // another user: appended
  const std::vector<IUserQuest> rows = quests.getIUserQuestListAll();
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(2, rows[0].clearCount);
  EXPECT_STREQ("", rows[0].insertDatetime);

  IUserQuest untouched;
  // A marker value: a failed lookup must leave the caller's record as it was.
  untouched.clearCount = 77;
  EXPECT_FALSE(quests.getIUserQuest(4, &untouched));
  EXPECT_EQ(77, untouched.clearCount);

  TUserQuestCardReward card;
  card.userId = kMyUserId;
  card.chapterId = 3;
  card.questCardVarietyId = 9;
  EXPECT_TRUE(quests.setTUserQuestCardReward(card));
  EXPECT_TRUE(quests.setTUserQuestCardReward(card));
  card.questCardVarietyId = 10;
  EXPECT_TRUE(quests.setTUserQuestCardReward(card));
  // Three writes leave two rows, because the second repeats the user, chapter and variety of the
  // first and only the variety 10 is new.
  EXPECT_EQ(2u, quests.getIUserQuestCardList(3).size());
  EXPECT_TRUE(quests.getIUserQuestCardList(4).empty());
  EXPECT_TRUE(quests.getTUserQuestCardReward(3, 10, &card));
}

}  // namespace
}  // namespace userdatatest
