// @file The season ranking list's rules: the lists of the tabs, the opening row, the rank and cup
// shown, the slide-in times and the like marked across lists.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/pvpSeason/ranking/PvpSeasonRankingRows.h"

namespace pvptest {
namespace {

using Rows = PvpSeasonRankingRows;

// Checks the static rules of PvpSeasonRankingRows on ranking lists built by hand, with no scene or
// layout behind them. The helper fills in just the user id and the own flag, which are what the
// row searches are tested on. The tests go from picking a tab's list and its opening row, through
// a row's rank, cup and slide-in time, to marking a like, which changes the lists in place.
Work::SeasonPvpRankingUser user(int userId, bool own = false) {
  Work::SeasonPvpRankingUser row;
  row.rankingUser.userId = userId;
  row.rankingUser.ownFlg = own;
  return row;
}

TEST(PvpSeasonRankingRows, EachTabHasItsListAndTheNearListOpensAtThePlayer) {
  Work::ApiPvpSeasonRankingParam lists;
  lists.seasonPvpTopRankingUserList = { user(1), user(2), user(3) };
  lists.seasonPvpNearRankingUserList = { user(40), user(41), user(42), user(7, true), user(43) };
  lists.seasonPvpGuildRankingUserList = { user(9), user(7, true) };
  EXPECT_EQ(&lists.seasonPvpTopRankingUserList, Rows::listOf(lists, 2000));
  EXPECT_EQ(&lists.seasonPvpNearRankingUserList, Rows::listOf(lists, 2001));
  EXPECT_EQ(&lists.seasonPvpGuildRankingUserList, Rows::listOf(lists, 2002));
  EXPECT_EQ(nullptr, Rows::listOf(lists, 2003));
  EXPECT_FALSE(Rows::isKnownTab(1999));

  // The own row, user 7, stands fourth here, so the list opens at index 3. The guild list holds
  // user 7 too, at index 1, yet opens at 0.
  EXPECT_EQ(3, Rows::focusIndex(lists.seasonPvpNearRankingUserList, Rows::kTabNear));
  EXPECT_EQ(0, Rows::focusIndex(lists.seasonPvpGuildRankingUserList, Rows::kTabCircle)) << "only the near list";
  EXPECT_EQ(0, Rows::focusIndex(lists.seasonPvpTopRankingUserList, Rows::kTabTop));
  EXPECT_EQ(0, Rows::focusIndex(lists.seasonPvpTopRankingUserList, Rows::kTabNear)) << "no own row";
  EXPECT_EQ(0, Rows::focusIndex({}, Rows::kTabNear));
}

TEST(PvpSeasonRankingRows, RanksAboveTheBorderShowNoRankAndTheTopThreeACup) {
  // The border itself is still shown: 100 against 100 stays 100, while 120 becomes 0, which stands
  // for no rank.
  const struct {
    int rank, hide, shown;
    const char* cup;
  } cases[] = {
    { 120, 100, 0, "" }, { 100, 100, 100, "" }, { 1, 100, 1, "ui_common_ranking_cup_001.png" },
    { 2, 100, 2, "ui_common_ranking_cup_002.png" }, { 3, 100, 3, "ui_common_ranking_cup_003.png" },
    { 4, 100, 4, "" }, { 0, 100, 0, "" },
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.shown, Rows::shownRanking(c.rank, c.hide)) << c.rank;
    // The cup is chosen from the rank as shown, so a rank hidden to 0 gets no cup either.
    EXPECT_EQ(c.cup, Rows::cupImage(Rows::shownRanking(c.rank, c.hide))) << c.rank;
  }
  EXPECT_EQ("Lv.57", Rows::levelText(57));
}

TEST(PvpSeasonRankingRows, RowsAboveTheFocusSlideInZeroOrLess) {
  // The times fit 0.15 s x (row - focus + 1): with focus 3, row 5 gives 3 x 0.15 = 0.45, row 2
  // gives 0 and row 0 gives -0.3.
  EXPECT_FLOAT_EQ(0.15f, Rows::slideInDuration(3, 3));
  EXPECT_FLOAT_EQ(0.45f, Rows::slideInDuration(5, 3));
  EXPECT_FLOAT_EQ(0, Rows::slideInDuration(2, 3));
  EXPECT_LT(Rows::slideInDuration(0, 3), 0);
}

TEST(PvpSeasonRankingRows, ALikeMarksTheUserInEveryList) {
  Work::ApiPvpSeasonRankingParam lists;
  lists.seasonPvpTopRankingUserList = { user(1), user(5) };
  lists.seasonPvpNearRankingUserList = { user(5), user(6) };
  lists.seasonPvpGuildRankingUserList = { user(6) };
  // The result counts the marked rows: user 5 has one in the top list and one in the near list.
  EXPECT_EQ(2, Rows::markLiked(lists, 5));
  EXPECT_TRUE(lists.seasonPvpTopRankingUserList[1].todayLikeFlg);
  EXPECT_TRUE(lists.seasonPvpNearRankingUserList[0].todayLikeFlg);
  EXPECT_FALSE(lists.seasonPvpTopRankingUserList[0].todayLikeFlg);
  EXPECT_FALSE(lists.seasonPvpNearRankingUserList[1].todayLikeFlg);
  EXPECT_FALSE(lists.seasonPvpGuildRankingUserList[0].todayLikeFlg);
  EXPECT_EQ(0, Rows::markLiked(lists, 99));
}

}  // namespace
}  // namespace pvptest
