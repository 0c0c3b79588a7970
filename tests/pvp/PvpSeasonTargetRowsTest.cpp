// @file The season opponent list's rows: computer opponents first, the row kinds, tags and
// heights with and without opponents, the slide-in times and the own row's texts.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/pvpSeason/PvpSeasonTargetRows.h"

namespace {

// Tests the row rules behind the opponent list without building any node. PvpSeasonTargetRows
// takes the matching answer, puts the computer opponents first and then answers by row number:
// kind, tag, height and index of the opponent. The static helpers for slide-in times and the own
// row's texts need no opponents.
Work::PvpTargetUser opponent(int userId, bool npc) {
  Work::PvpTargetUser made;
  made.userId = userId;
  made.npc = npc;
  return made;
}

using Kind = PvpSeasonTargetRows::Kind;

TEST(PvpSeasonTargetRowsRule, ComputerOpponentsComeFirstInTheAnswersOrder) {
  // The sort is stable: 2 stays before 4 among the computers and 1 before 3 among the players.
  PvpSeasonTargetRows rows({ opponent(1, false), opponent(2, true), opponent(3, false), opponent(4, true) });
  std::vector<int> ids;
  for (const Work::PvpTargetUser& user : rows.sorted()) ids.push_back(user.userId);
  EXPECT_EQ((std::vector<int> { 2, 4, 1, 3 }), ids);
  EXPECT_EQ(7, rows.rowCount());
  // Two fixed rows precede the opponents, so the index is the row minus 2. With four opponents
  // rows 2 to 5 give 0 to 3; the belt, the notice at row 6 and row 7 past the end give -1.
  EXPECT_EQ(0, rows.targetIndexAt(2));
  EXPECT_EQ(3, rows.targetIndexAt(5));
  EXPECT_EQ(-1, rows.targetIndexAt(1));
  EXPECT_EQ(-1, rows.targetIndexAt(6));
  EXPECT_EQ(-1, rows.targetIndexAt(7));
}

TEST(PvpSeasonTargetRowsRule, EachRowHasItsKindTagAndHeight) {
  struct Case {
    std::vector<Work::PvpTargetUser> answer;
    std::vector<Kind> kinds;
    std::vector<int> tags;
    std::vector<float> heights;
  };
  const std::vector<Case> cases = {
    { { opponent(7, false), opponent(8, true) },
      { Kind::kOwn, Kind::kBelt, Kind::kTarget, Kind::kTarget, Kind::kNotice },
      { 1039, 1040, 1041, 1041, 1042 },
      { 117, 20, 117, 117, 50 } },
    // No opponent: one placeholder row, four rows in all.
    { {}, { Kind::kOwn, Kind::kBelt, Kind::kNotFound, Kind::kNotice }, { 1039, 1040, 1041, 1042 }, { 117, 20, 117, 50 } },
  };
  for (const Case& c : cases) {
    PvpSeasonTargetRows rows(c.answer);
    ASSERT_EQ(static_cast<int>(c.kinds.size()), rows.rowCount());
    for (int row = 0; row < rows.rowCount(); ++row) {
      const size_t at = static_cast<size_t>(row);
      EXPECT_EQ(c.kinds[at], rows.kindAt(row)) << "row " << row;
      EXPECT_EQ(c.tags[at], rows.tagAt(row)) << "row " << row;
      EXPECT_FLOAT_EQ(c.heights[at], rows.heightAt(row)) << "row " << row;
    }
  }
  // Row 2 exists without opponents too, but as the placeholder it has no index.
  EXPECT_EQ(-1, PvpSeasonTargetRows({}).targetIndexAt(2));
}

TEST(PvpSeasonTargetRowsRule, RowsSlideInLongerTheLowerTheyAre) {
  // The time is 0.06 s times the row number plus one, so row 4 takes 5 x 0.06 = 0.30 s.
  EXPECT_FLOAT_EQ(0.06f, PvpSeasonTargetRows::slideInDuration(0));
  EXPECT_FLOAT_EQ(0.12f, PvpSeasonTargetRows::slideInDuration(1));
  EXPECT_FLOAT_EQ(0.30f, PvpSeasonTargetRows::slideInDuration(4));
}

TEST(PvpSeasonTargetRowsRule, OwnRowTexts) {
  struct Case {
    int ranking;
    const char* text;
  };
  // Rankings start at 1; zero and negative values share the dash.
  for (const Case& c : { Case { 0, "シーズンランキング : - 位" }, Case { -3, "シーズンランキング : - 位" },
                         Case { 1, "シーズンランキング : 1位" }, Case { 1234, "シーズンランキング : 1234位" } }) {
    EXPECT_EQ(c.text, PvpSeasonTargetRows::rankingText(c.ranking));
  }
  // Digits are grouped in threes by commas, which 999 is too short to need.
  EXPECT_EQ("総戦闘力 : 1,234,567", PvpSeasonTargetRows::powerText(1234567));
  EXPECT_EQ("総戦闘力 : 999", PvpSeasonTargetRows::powerText(999));
}

}  // namespace
