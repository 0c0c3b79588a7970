// @file The student list's sorts, filters and pages, the ranking's rows and the rank-change badge.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Classes/ccb/parts/election/ElectionListRules.h"

namespace {

using ElectionCommon::ElectionCellCharacter;

// Builds one list entry. The id is written to the cell and to the nested character, so code that
// reads either sees the same student.
ElectionCellCharacter row(int characterId, int rank, const char* phonetic, int attribute, int upPoint = 0,
                          int beloved = 0) {
  ElectionCellCharacter cell;
  cell.characterId = characterId;
  cell.rank = rank;
  cell.upPoint = upPoint;
  cell.belovedPointSum = beloved;
  cell.character.characterId = characterId;
  cell.character.attribute = attribute;
  std::snprintf(cell.character.phoneticName, sizeof cell.character.phoneticName, "%s", phonetic);
  return cell;
}

std::vector<int> ids(const std::vector<ElectionCellCharacter>& rows) {
  std::vector<int> out;
  for (const auto& cell : rows) out.push_back(cell.characterId);
  return out;
}

// Phonetic names in byte order: "あい" < "あお" < "かな" < "さと"; "Zed" (ASCII) sorts first.
std::vector<ElectionCellCharacter> students() {
  return {
    row(1, 3, "さと", 2, 50, 10),
    row(2, 1, "あお", 1, 80, 30),
    row(3, 2, "かな", 2, 50, 30),
    row(4, 5, "あい", 3, 90, 5),
    row(5, 4, "Zed", 2, 10, 0),
  };
}

TEST(ElectionListRulesTest, TheSevenSortsOrderAndFilterTheStudents) {
  // Sorts 4 to 6 also filter: 4 keeps attribute 2, 5 keeps attribute 1 and 6 keeps attribute 3.
  // What is left stands in ascending phonetic order, so sort 4 gives Zed (5), かな (3), さと (1).
  const struct {
    int sort;
    const char* label;
    std::vector<int> order;
  } cases[] = {
    { 0, "50音順(昇順)", { 5, 4, 2, 3, 1 } },
    { 1, "50音順(降順)", { 1, 3, 2, 4, 5 } },
    // 1 and 3 tie at 50: rank 2 (student 3) comes before rank 3 (student 1).
    { 2, "急上昇順", { 4, 2, 3, 1, 5 } },
    // 2 and 3 tie at 30: rank 1 first.
    { 3, "親愛度順", { 2, 3, 1, 4, 5 } },
    { 4, "リリィ", { 5, 3, 1 } },
    { 5, "ローズ", { 2 } },
    { 6, "サンフラワー", { 4 } },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.label);
    EXPECT_STREQ(test.label, ElectionListRules::sortLabel(test.sort));
    EXPECT_EQ(test.order, ids(ElectionListRules::sortCharacters(students(), test.sort)));
  }
  // The label past the last sort is an empty string, not null; EXPECT_STREQ would fail on a null
  // pointer here.
  EXPECT_STREQ("", ElectionListRules::sortLabel(7));
  EXPECT_EQ(ids(students()), ids(ElectionListRules::sortCharacters(students(), 9))) << "an unknown sort keeps the order";
}

TEST(ElectionListRulesTest, PagesCutTenRows) {
  std::vector<ElectionCellCharacter> rows;
  // With 21 rows the last page holds a single one, which shows that the page count rounds up.
  // Pages count from 1, so page 2 is rows 11 to 20, and pages 0 and 4 are empty.
  for (int i = 1; i <= 21; ++i) rows.push_back(row(i, i, "あ", 1));
  EXPECT_EQ(3, ElectionListRules::pageCount(21));
  EXPECT_EQ(2, ElectionListRules::pageCount(20));
  EXPECT_EQ(0, ElectionListRules::pageCount(0));
  const auto second = ElectionListRules::pageRows(rows, 2);
  ASSERT_EQ(10u, second.size());
  EXPECT_EQ(11, second.front().characterId);
  EXPECT_EQ(20, second.back().characterId);
  EXPECT_EQ(std::vector<int> { 21 }, ids(ElectionListRules::pageRows(rows, 3)));
  EXPECT_TRUE(ElectionListRules::pageRows(rows, 4).empty());
  EXPECT_TRUE(ElectionListRules::pageRows(rows, 0).empty());
}

TEST(ElectionListRulesTest, RankChangeBadgeComparesTheRankNumbers) {
  // A smaller number is the better rank, so a first argument above the second is a drop: (5, 3) is
  // a fall from 3rd to 5th.
  EXPECT_EQ(ElectionListRules::kChangeDown, ElectionListRules::getChangerank(5, 3));
  EXPECT_EQ(ElectionListRules::kChangeUp, ElectionListRules::getChangerank(3, 5));
  EXPECT_EQ(ElectionListRules::kChangeStay, ElectionListRules::getChangerank(4, 4));
  // The numeric values are pinned as well, so renumbering the constants fails here even though the
  // comparisons above would still pass.
  EXPECT_EQ(2, ElectionListRules::kChangeDown);
  EXPECT_EQ(1, ElectionListRules::kChangeUp);
}

TEST(ElectionListRulesTest, RankingListsTakeTheirRows) {
  std::vector<ElectionCellCharacter> rows;
  for (int i = 1; i <= 25; ++i) {
    auto cell = row(i, i, "あ", 1);
    cell.dailyRank = 26 - i;  // the daily order is the reverse of the overall one
    rows.push_back(cell);
  }
  const auto overall = ElectionListRules::overallRows(rows);
  ASSERT_EQ(17u, overall.size()) << "rows 4 to 20";
  EXPECT_EQ(4, overall.front().rank);
  EXPECT_EQ(20, overall.back().rank);
  EXPECT_TRUE(ElectionListRules::overallRows({ rows[0], rows[1], rows[2] }).empty());

  // The cut to 20 rows comes before the sort. Rows 21 to 25 have daily ranks 5 to 1 and would lead
  // the list if it were sorted first; instead student 20 leads with daily rank 6, and student 1
  // ends it with 25.
  const auto daily = ElectionListRules::dailyRows(rows);
  ASSERT_EQ(20u, daily.size()) << "the first 20 rows only";
  EXPECT_EQ(20, daily.front().characterId) << "the lowest daily rank among the first 20";
  EXPECT_EQ(1, daily.back().characterId);
  EXPECT_FALSE(ElectionListRules::isDailyCounting(rows));
  // One row with a daily rank of -1 is enough for the whole list to count as still being counted.
  rows[7].dailyRank = -1;
  EXPECT_TRUE(ElectionListRules::isDailyCounting(rows));
}

}  // namespace
