// @file The dice event story list's rules over master rows: a student's novels and their GOOD CHOICE locks, the opening and ending novels, and the starting offset.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/dice/story/DiceEventStoryRows.h"
#include "data/master/dicegame/MDicegameCharacterNovel.h"
#include "data/master/dicegame/MDicegameNovel.h"
#include "tests/api/ApiTestSupport.h"
#include "tests/support/MasterRows.h"

namespace {

// The event is fixed at 7, the id the tests query. snprintf cuts a title that is too long for the
// row's buffer and still ends it with a zero.
void characterNovel(int novelId, int characterId, int condition, const char* title) {
  MDicegameCharacterNovel row;
  row.novelId = novelId;
  row.eventId = 7;
  row.characterId = characterId;
  row.successCountConditon = condition;
  std::snprintf(row.novelTitle, sizeof row.novelTitle, "%s", title);
  testsupport::insertRow(row);
}

void mainNovel(int novelId, int storyType, int storySeq) {
  MDicegameNovel row;
  row.novelId = novelId;
  row.eventId = 7;
  row.storyType = storyType;
  row.storySeq = storySeq;
  testsupport::insertRow(row);
}

// The braces set the fields not named here to zero, so the row holds no chance values.
IUserDicegameCharacterNovel reached(int characterId, int count) {
  IUserDicegameCharacterNovel row {};
  row.eventId = 7;
  row.characterId = characterId;
  row.successCount = count;
  return row;
}

class DiceEventStoryRowsTest : public apitest::ApiTest {
 protected:
  // Both tables are created empty for each test, and they have to exist before the helpers above
  // insert into them.
  void SetUp() override {
    apitest::ApiTest::SetUp();
    testsupport::createMasterTable<MDicegameCharacterNovel>();
    testsupport::createMasterTable<MDicegameNovel>();
  }
};

TEST_F(DiceEventStoryRowsTest, AStudentsNovelsUnlockWithTheGoodChoicesReached) {
  characterNovel(501, 12, 0, "はじまり");
  characterNovel(502, 12, 3, "放課後");
  characterNovel(503, 12, 5, "屋上");
  characterNovel(601, 13, 2, "別の生徒");
  // Starts at -1, a value the call is not expected to give, so the 3 below proves that the count
  // was written.
  int count = -1;
  // Student 13's row comes first, with 9 reached: taking the first row instead of the matching one
  // would open all three novels. With 3 reached, conditions 0 and 3 are open and 5 is locked, so
  // reaching the condition exactly is enough. Novel 601 belongs to student 13 and must not appear.
  std::vector<TAllEventStoryCellData> rows =
      DiceEventStoryRows::characterRows(7, 12, { reached(13, 9), reached(12, 3) }, &count);
  EXPECT_EQ(3, count);
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ(501, rows[0].novelId);
  EXPECT_EQ("放課後", rows[1].title);
  EXPECT_EQ(3, rows[1].sortKey);
  EXPECT_EQ((std::vector<bool> { true, true, false }),
            (std::vector<bool> { rows[0].isRelease, rows[1].isRelease, rows[2].isRelease }));

  // Without the student's row the count is 0: only a condition of 0 is open.
  rows = DiceEventStoryRows::characterRows(7, 12, { reached(13, 9) }, &count);
  // The variable still held 3 from the first call, so it has to be written even when the student
  // has no row.
  EXPECT_EQ(0, count);
  ASSERT_EQ(3u, rows.size());
  EXPECT_EQ((std::vector<bool> { true, false, false }),
            (std::vector<bool> { rows[0].isRelease, rows[1].isRelease, rows[2].isRelease }));
  EXPECT_TRUE(DiceEventStoryRows::characterRows(7, 99, {}, &count).empty());
}

TEST_F(DiceEventStoryRowsTest, TheOpeningAndEndingAreTheFirstNovelsOfTheirTypes) {
  // Two openings exist, with sequence 1 and 2, and the first one, 801, is wanted. An event without
  // rows gives 0 instead of an id.
  mainNovel(801, 1, 1);
  mainNovel(802, 1, 2);
  mainNovel(803, 3, 1);
  EXPECT_EQ(801, DiceEventStoryRows::mainNovelId(7, DiceEventStoryRows::kStoryTypeOpening));
  EXPECT_EQ(803, DiceEventStoryRows::mainNovelId(7, DiceEventStoryRows::kStoryTypeEnding));
  EXPECT_EQ(0, DiceEventStoryRows::mainNovelId(8, DiceEventStoryRows::kStoryTypeOpening)) << "no row";
}

// A plain TEST is enough, since startOffset gets both of its inputs as arguments and the test sets
// up no tables.
TEST(DiceEventStoryStartTest, OnlyTheWayBackFromTheStoryRestoresTheOffset) {
  struct Case {
    float stored;
    int previous;
    bool top;
    float y;
  };
  const Case cases[] = {
    { -120.0f, 150, false, -120.0f },  // back from the story
    { 40.0f, 150, false, 0.0f },       // a positive offset scrolls to 0
    { -120.0f, 26000, true, 0.0f },    // from elsewhere: the top
    { -9999.0f, 150, true, 0.0f },     // nothing stored
    { -10000.0f, 150, true, 0.0f },    // the record's own default
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(std::to_string(test.stored) + " from " + std::to_string(test.previous));
    const DiceEventStoryRows::StartOffset start = DiceEventStoryRows::startOffset(test.stored, test.previous);
    EXPECT_EQ(test.top, start.useTop);
    // The offset counts only when the top is not asked for, so the y in the rows marked top is a
    // filler and is not compared.
    if (!test.top) {
      EXPECT_EQ(test.y, start.y);
    }
  }
}

}  // namespace
