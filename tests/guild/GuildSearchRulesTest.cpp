// @file The guild search list's rules: pages, cells, ranks, grades and the guild cell's geometry.
#include <gtest/gtest.h>

#include "Classes/ccb/scene/guild/GuildSearchRules.h"

namespace {

using GuildSearchRules::Pages;

// Checks the list's arithmetic directly, without a server, a scene or master tables. The expected
// values all rest on ten guilds to a page and one extra cell for the pager, so a change of page
// size shows up in pages, cells and ranks together.
TEST(GuildSearchRules, PagesAfterAnswer) {
  const struct {
    Pages before;
    int total, offset;
    int current, count;
  } cases[] = {
    { {}, 25, 0, 1, 3 },
    { {}, 25, 20, 3, 3 },
    { {}, 10, 0, 1, 1 },
    { {}, 11, 10, 2, 2 },
    { {}, 5, 40, 1, 1 },         // an offset past the end shows the last page
    { { 2, 4 }, 0, 0, 2, 4 },    // no result leaves the pager as it was
  };
  for (const auto& c : cases) {
    // Total 25 at offset 20 gives page 20 / 10 + 1 = 3 of 3. Total 5 at offset 40 would be page 5,
    // but only one page exists, so the result is held at 1.
    const Pages pages = GuildSearchRules::pagesAfterAnswer(c.before, c.total, c.offset);
    EXPECT_EQ(pages.current, c.current) << c.total << "@" << c.offset;
    EXPECT_EQ(pages.count, c.count) << c.total << "@" << c.offset;
  }
  EXPECT_EQ(GuildSearchRules::offsetOfPage(3), 20);
  EXPECT_EQ(GuildSearchRules::offsetOfPage(1), 0);
}

TEST(GuildSearchRules, CellsAndRanks) {
  EXPECT_EQ(GuildSearchRules::cellCount(0), 0);  // no pager cell without guilds
  EXPECT_EQ(GuildSearchRules::cellCount(10), 11);
  // The first of the 11 cells is 3 points taller than the guild cells after it, and the last one
  // is the low pager cell.
  EXPECT_FLOAT_EQ(GuildSearchRules::cellHeight(0, 11), 177);
  EXPECT_FLOAT_EQ(GuildSearchRules::cellHeight(1, 11), 174);
  EXPECT_FLOAT_EQ(GuildSearchRules::cellHeight(10, 11), 30);
  EXPECT_EQ(GuildSearchRules::rankOf(1, 0), 1);
  // Two full pages come before page 3 and the index counts from 0: 2 * 10 + 4 + 1 = 25.
  EXPECT_EQ(GuildSearchRules::rankOf(3, 4), 25);
}

MEventGrade grade(int id) {
  MEventGrade row {};
  row.gradeId = id;
  return row;
}

TEST(GuildSearchRules, GradesHighestFirstAndTheStoredId) {
  const auto sorted = GuildSearchRules::sortGrades({ grade(2), grade(5), grade(1) });
  ASSERT_EQ(sorted.size(), 3u);
  EXPECT_EQ(sorted[0].gradeId, 5);
  EXPECT_EQ(sorted[2].gradeId, 1);
  // The sorted ids are 5, 2, 1, so id 1 is in row 2.
  EXPECT_EQ(GuildSearchRules::gradeRow(sorted, 1), 2);
  EXPECT_EQ(GuildSearchRules::gradeRow(sorted, 9), 0);  // no match shows the first grade
  // Zero and negative ids both count as unset and take the highest grade.
  EXPECT_EQ(GuildSearchRules::effectiveGradeId(sorted, 0), 5);
  EXPECT_EQ(GuildSearchRules::effectiveGradeId(sorted, -3), 5);
  EXPECT_EQ(GuildSearchRules::effectiveGradeId(sorted, 2), 2);
  EXPECT_EQ(GuildSearchRules::effectiveGradeId({}, -3), 0);  // no grades: 0 goes out
}

TEST(GuildSearchRules, CellGeometry) {
  // Every kind except 1 shares one layout without a rank.
  for (int kind : { 0, 2, 3 }) {
    const auto g = GuildSearchRules::cellGeometry(kind, -1);
    EXPECT_FLOAT_EQ(g.size.width, 285);
    EXPECT_FLOAT_EQ(g.size.height, 168);
    EXPECT_FALSE(g.showRank);
    EXPECT_FLOAT_EQ(g.titlePosition.x, 83);
    EXPECT_FLOAT_EQ(g.titlePosition.y, 107);
    EXPECT_FLOAT_EQ(g.commentPosition.y, -11);
    EXPECT_FLOAT_EQ(g.buttonPosition.y, -36);
    EXPECT_FLOAT_EQ(g.lift, 43);
  }
  const auto ranked = GuildSearchRules::cellGeometry(1, 4);
  EXPECT_TRUE(ranked.showRank);
  EXPECT_FLOAT_EQ(ranked.titlePosition.x, 139);
  // Even kind 1 hides the rank when it is 0; with a rank the title moves right from 83 to 139.
  EXPECT_FALSE(GuildSearchRules::cellGeometry(1, 0).showRank);
}

}  // namespace
