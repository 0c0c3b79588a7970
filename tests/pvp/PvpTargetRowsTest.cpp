// @file The opponent choice's rows: computer opponents first, the row count with and without a
// promotion battle, each row's kind and height, and the empty list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/scene/pvp/PvpTargetRows.h"

namespace {

// The tests build opponents with an id and a computer flag, pass them with the promotion flag to a
// PvpTargetRows, then read its answers back row by row. No scene or layout is involved. Distinct
// ids make the sorted order readable: 1, 2, 3, 4 with 2 and 4 as computer opponents must come back
// as 2, 4, 1, 3, so the given order holds inside each group.
Work::PvpTargetUser opponent(int userId, bool npc) {
  Work::PvpTargetUser made;
  made.userId = userId;
  made.npc = npc;
  return made;
}

std::vector<int> ids(const std::vector<Work::PvpTargetUser>& list) {
  std::vector<int> out;
  for (const Work::PvpTargetUser& user : list) out.push_back(user.userId);
  return out;
}

using Kind = PvpTargetRows::Kind;

TEST(PvpTargetRowsRule, ComputerOpponentsComeFirstAndEachRowHasItsKindAndHeight) {
  const std::vector<Work::PvpTargetUser> answer = { opponent(1, false), opponent(2, true), opponent(3, false),
                                                    opponent(4, true) };
  struct Case {
    bool promotion;
    int rowCount;
    std::vector<Kind> kinds;
    std::vector<float> heights;
  };
  // The two cases differ by the promotion bar, which goes in at row 1 and pushes the rest down by
  // one. Five fixed rows plus four targets give 9, and the bar makes it 10. Computer opponents are
  // 88 tall and the others 110, so the heights check the sorting too.
  const std::vector<Case> cases = {
    { false, 9,
      { Kind::kHint, Kind::kUserStatus, Kind::kSpacer, Kind::kTarget, Kind::kTarget, Kind::kTarget, Kind::kTarget,
        Kind::kGoToTop, Kind::kNotice },
      { 75, 110, 0, 88, 88, 110, 110, 60, 45 } },
    { true, 10,
      { Kind::kHint, Kind::kPromotionBar, Kind::kUserStatus, Kind::kSpacer, Kind::kTarget, Kind::kTarget,
        Kind::kTarget, Kind::kTarget, Kind::kGoToTop, Kind::kNotice },
      { 75, 40, 110, 0, 88, 88, 110, 110, 60, 45 } },
  };
  for (const Case& c : cases) {
    PvpTargetRows rows(answer, c.promotion);
    EXPECT_EQ((std::vector<int> { 2, 4, 1, 3 }), ids(rows.sorted()));
    EXPECT_TRUE(rows.hasNpc());
    EXPECT_FALSE(rows.emptyList());
    ASSERT_EQ(c.rowCount, rows.rowCount()) << c.promotion;
    for (int row = 0; row < c.rowCount; ++row) {
      EXPECT_EQ(c.kinds[static_cast<size_t>(row)], rows.kindAt(row)) << c.promotion << " row " << row;
      EXPECT_FLOAT_EQ(c.heights[static_cast<size_t>(row)], rows.heightAt(row, 30)) << c.promotion << " row " << row;
    }
    // Targets start after hint, status and spacer, so rows 3 to 6 map to indexes 0 to 3, or rows 4
    // to 7 with the bar.
    const int first = c.promotion ? 4 : 3;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(i, rows.targetIndexAt(first + i));
    EXPECT_EQ(-1, rows.targetIndexAt(0));
    // The row count is one past the last row, and must give -1 as a row without a target does.
    EXPECT_EQ(-1, rows.targetIndexAt(c.rowCount));
  }
}

// The placeholder takes the place of the targets: five fixed rows plus one give 6, or 7 with the
// bar. It has a target's height of 88 but no target index, so a caller must not look up an
// opponent for it.
TEST(PvpTargetRowsRule, AnEmptyListHasOneNoOpponentRow) {
  for (bool promotion : { false, true }) {
    PvpTargetRows rows({}, promotion);
    EXPECT_TRUE(rows.emptyList());
    EXPECT_FALSE(rows.hasNpc());
    ASSERT_EQ(promotion ? 7 : 6, rows.rowCount());
    const int noOpponent = promotion ? 4 : 3;
    EXPECT_EQ(Kind::kNoTarget, rows.kindAt(noOpponent));
    EXPECT_FLOAT_EQ(88, rows.heightAt(noOpponent, 0));
    EXPECT_EQ(-1, rows.targetIndexAt(noOpponent));
    EXPECT_EQ(Kind::kGoToTop, rows.kindAt(noOpponent + 1));
    EXPECT_EQ(Kind::kNotice, rows.kindAt(noOpponent + 2));
  }
}

// One player and no computer opponent gives a bar of 25, against 40 in the mixed list above.
TEST(PvpTargetRowsRule, ThePromotionBarIsLowerWithoutComputerOpponents) {
  PvpTargetRows rows({ opponent(1, false) }, true);
  EXPECT_FALSE(rows.hasNpc());
  EXPECT_EQ(Kind::kPromotionBar, rows.kindAt(1));
  EXPECT_FLOAT_EQ(25, rows.heightAt(1, 0));
}

}  // namespace
