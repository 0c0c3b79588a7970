// @file The season reward catalogue's rows worked out from master rows: order, grouping, heights
// and texts.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Classes/ccb/parts/pvpSeason/reward/PvpSeasonRewardRows.h"
#include "tests/support/ScopedTimeZone.h"

namespace pvptest {
namespace {

using Rows = PvpSeasonRewardRows;

// Checks the rules that turn master rows into the reward catalogue's rows, using plain calls to
// Rows and no scene or database. Small builders fill in the fields the rules read, and rankIds and
// rewardIds reduce a result to lists of ids, so order and grouping are compared at once. Season
// rows and crown rows share one type and are told apart by kind; rankId holds the rank in the
// first and the pt in the second. The last tests cover heights, clearing, texts and the date of
// the notice.
MSeasonPvpRank rank(int id) {
  MSeasonPvpRank row;
  row.seasonPvpRank = id;
  return row;
}

// The fixed rewardType of 1 differs from the 2 in ratingReward, so each test can tell that the
// type was carried over from its own kind of master row.
MSeasonPvpRankingReward rankingReward(int season, int rank, int internalNo, int rewardId, int count = 1) {
  MSeasonPvpRankingReward row;
  row.seasonPvpId = season;
  row.seasonPvpRank = rank;
  row.internalNo = internalNo;
  row.rewardType = 1;
  row.rewardId = rewardId;
  row.count = count;
  return row;
}

MSeasonPvpRatingReward ratingReward(int season, int pt, int internalNo, int rewardId) {
  MSeasonPvpRatingReward row;
  row.seasonPvpId = season;
  row.pt = pt;
  row.internalNo = internalNo;
  row.rewardType = 2;
  row.rewardId = rewardId;
  row.count = 1;
  return row;
}

std::vector<int> rankIds(const std::vector<Rows::SeasonPvpRewardInfo>& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row.rankId);
  return ids;
}

std::vector<int> rewardIds(const Rows::SeasonPvpRewardInfo& row) {
  std::vector<int> ids;
  for (const auto& reward : row.rewardList) ids.push_back(reward.rewardId);
  return ids;
}

TEST(PvpSeasonRewardRows, SeasonRowsRunFromTheHighestRankWithTheirRewardsByInternalNo) {
  const std::vector<MSeasonPvpRank> ranks { rank(2), rank(7), rank(1), rank(5) };
  // Rank 7 lists its internalNo 2 before its 1, so the expected order 71, 72 comes from sorting
  // and not from the input.
  const std::vector<MSeasonPvpRankingReward> rewards {
    rankingReward(3, 7, 2, 72), rankingReward(3, 1, 1, 11), rankingReward(3, 7, 1, 71, 500),
    rankingReward(4, 5, 1, 99) /* another season */, rankingReward(3, 2, 1, 21),
  };
  const auto rows = Rows::seasonRows(ranks, rewards, 3);
  EXPECT_EQ((std::vector<int> { 7, 5, 2, 1 }), rankIds(rows));
  for (const auto& row : rows) EXPECT_EQ(Rows::kSeasonRow, row.kind);
  EXPECT_EQ((std::vector<int> { 71, 72 }), rewardIds(rows[0]));
  EXPECT_EQ(500, rows[0].rewardList[0].count);
  EXPECT_EQ(1, rows[0].rewardList[0].rewardType);
  EXPECT_TRUE(rows[1].rewardList.empty()) << "rank 5 has rewards only in another season";
  EXPECT_EQ((std::vector<int> { 21 }), rewardIds(rows[2]));
  // The ranks make the rows, and rewards without a rank add none.
  EXPECT_TRUE(Rows::seasonRows({}, rewards, 3).empty());
}

TEST(PvpSeasonRewardRows, RatingRewardsOfOnePtFormOneCrownRow) {
  const std::vector<MSeasonPvpRatingReward> rewards {
    ratingReward(3, 10, 1, 101), ratingReward(3, 30, 2, 302), ratingReward(3, 30, 1, 301),
    ratingReward(3, 50, 1, 501), ratingReward(9, 30, 3, 999),
  };
  const auto rows = Rows::crownRows(rewards, 3);
  EXPECT_EQ((std::vector<int> { 50, 30, 10 }), rankIds(rows));
  for (const auto& row : rows) EXPECT_EQ(Rows::kCrownRow, row.kind);
  // Both season 3 rewards of pt 30 share a row, sorted by internalNo. Reward 999 has the same pt
  // but belongs to season 9 and must stay out.
  EXPECT_EQ((std::vector<int> { 301, 302 }), rewardIds(rows[1]));
  EXPECT_EQ(2, rows[1].rewardList[0].rewardType);
  EXPECT_TRUE(Rows::crownRows({}, 3).empty());
}

TEST(PvpSeasonRewardRows, RowHeightsGrowByOneLinePerExtraReward) {
  const struct {
    size_t rewards;
    float line, text, height;
  } cases[] = {
    { 0, 20, 15, 75 },                  // no reward: the base row, the text not counted
    { 1, 20, 15, 75 + 30 + 15 },        //
    { 3, 20, 15, 75 + 30 + 2 * 20 + 15 },
    { 2, 18, 0, 75 + 30 + 18 },         // a crown row has no condition text
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(c.height, Rows::rowHeight(c.rewards, c.line, c.text)) << c.rewards;
}

TEST(PvpSeasonRewardRows, CrownRowsClearOnceTheBestCountReachesThem) {
  // The best count comes first and the row's pt second. Reaching the pt exactly is enough: 30
  // clears 30 but not 31.
  EXPECT_TRUE(Rows::isCrownCleared(30, 10));
  EXPECT_TRUE(Rows::isCrownCleared(30, 30));
  EXPECT_FALSE(Rows::isCrownCleared(30, 31));
  // Each row takes 0.06 s more than the one above, counted from one step: row 2 takes 3 x 0.06 =
  // 0.18 s.
  EXPECT_FLOAT_EQ(0.06f, Rows::slideInDuration(0));
  EXPECT_FLOAT_EQ(0.18f, Rows::slideInDuration(2));
}

TEST(PvpSeasonRewardRows, TextsOfTheRowsAndTheNotice) {
  EXPECT_EQ("・魔石 x 300\n・カード x 1", Rows::contentText({ { "魔石", 300 }, { "カード", 1 } }));
  EXPECT_EQ("", Rows::contentText({}));
  EXPECT_EQ("1月15日 23:59のシーズン終了時に報酬が配布されます", Rows::noticeText("1月15日 23:59"));
  EXPECT_STREQ("階級報酬なし", Rows::kNoRewardText);
}

// The season end is a Japan-time text; the notice shows its UTC reading (nine hours earlier),
// unlike the catalogue's other dates, and the machine's zone changes nothing.
TEST(PvpSeasonRewardRows, TheSeasonEndReadsAsUtcWhateverTheMachineZone) {
  for (const char* zone : { "America/Los_Angeles", "Asia/Tokyo", "UTC" }) {
    testsupport::ScopedTimeZone scoped(zone);
    // Going back nine hours from 03:07 crosses midnight, so the day changes from the 5th to the
    // 4th.
    EXPECT_EQ("1月04日 18:07", Rows::noticeDate("2027-01-05T03:07:00")) << zone;
    EXPECT_EQ("12月31日 14:59", Rows::noticeDate("2026-12-31T23:59:59")) << zone;
  }
  EXPECT_EQ("", Rows::noticeDate(""));
  EXPECT_EQ("", Rows::noticeDate(nullptr));
}

TEST(PvpSeasonRewardRows, TheBattleCountFillsOnlyTheOnePlaceholder) {
  // The first %d is replaced and everything else stays as written, including a second %d and
  // sequences such as %s%n. Passing the layout to printf as a format would instead look for
  // arguments that are not supplied.
  const struct {
    const char* layout;
    int count;
    const char* shown;
  } cases[] = {
    { "%d戦以上で配布", 10, "10戦以上で配布" },
    { "対象:%d戦 (%s%n)", 5, "対象:5戦 (%s%n)" },
    { "%s%n", 5, "%s%n" },
    { "%d と %d", 3, "3 と %d" },
    { "100%達成", 7, "100%達成" },
    { "", 1, "" },
  };
  for (const auto& c : cases) EXPECT_EQ(c.shown, Rows::battleCountText(c.layout, c.count)) << c.layout;
}

}  // namespace
}  // namespace pvptest
