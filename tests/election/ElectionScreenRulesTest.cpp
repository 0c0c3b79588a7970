// @file The election screens' decisions and the banner strip's turning.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "Classes/ccb/parts/election/ElectionBannerCycle.h"
#include "Classes/ccb/parts/election/ElectionScreenRules.h"

namespace {

namespace rules = ElectionScreenRules;

TEST(ElectionScreenRulesTest, TopScreenOpensOnTheViewAndTabTheFlagsGive) {
  // The flags are hidden rankings, then counting. Hidden rankings win: with both set the view is
  // 4, not the 3 of counting alone.
  EXPECT_EQ(4, rules::topPodiumViewType(true, true));
  EXPECT_EQ(4, rules::topPodiumViewType(true, false));
  EXPECT_EQ(3, rules::topPodiumViewType(false, true));
  EXPECT_EQ(1, rules::topPodiumViewType(false, false));

  // While rankings are hidden, a saved tab is ignored, whichever it is.
  for (int saved : { 2000, 2001, 2002, 0 }) {
    SCOPED_TRACE(saved);
    EXPECT_EQ(2001, rules::openingTab(true, saved)) << "rankings hidden: the student list";
  }
  EXPECT_EQ(2002, rules::openingTab(false, 2002));
  EXPECT_EQ(2001, rules::openingTab(false, 2001));
  EXPECT_EQ(2000, rules::openingTab(false, 0)) << "nothing saved";

  // The offset must lie between the two bounds, and the lower bound itself still counts: -800 is
  // restored, -801 is not. The value that means no offset is refused as well.
  EXPECT_TRUE(rules::restoresOffset(-300.0f, -800.0f, 0.0f));
  EXPECT_TRUE(rules::restoresOffset(-800.0f, -800.0f, 0.0f));
  EXPECT_FALSE(rules::restoresOffset(-801.0f, -800.0f, 0.0f));
  EXPECT_FALSE(rules::restoresOffset(rules::kNoScrollOffset, -800.0f, 0.0f));
}

TEST(ElectionScreenRulesTest, NoticesFollowCountingTabAndFirstDay) {
  const struct {
    bool calc;
    int tab;
    bool firstDay;
    bool notice;
  } cases[] = {
    { false, 2000, false, false }, { false, 2001, true, false },  { true, 2000, false, true },
    { true, 2000, true, false },   { true, 2001, true, true },    { true, 2001, false, true },
    { true, 2002, false, false },  { true, 2002, true, false },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.calc << " " << test.tab << " " << test.firstDay);
    EXPECT_EQ(test.notice, rules::showsCalcNotice(test.calc, test.tab, test.firstDay));
  }
  // The arguments are the first counting day, then counting. The daily ranking goes away only when
  // counting runs and its first day is over.
  EXPECT_TRUE(rules::showsDaily(true, true));
  EXPECT_TRUE(rules::showsDaily(false, false));
  EXPECT_FALSE(rules::showsDaily(false, true)) << "voting over, not the first counting day";
  // Either flag alone is enough to take the notice away.
  EXPECT_TRUE(rules::showsRankingNotice(false, false));
  EXPECT_FALSE(rules::showsRankingNotice(true, false));
  EXPECT_FALSE(rules::showsRankingNotice(false, true));
  EXPECT_STREQ("デイリーランキングは毎日0時に更新されます。", rules::rankingNotice(true));
  EXPECT_STREQ("総合ランキングは1時間ごとに更新されます。", rules::rankingNotice(false));
}

TEST(ElectionScreenRulesTest, StandImageByResultRankAndWhatExists) {
  using Stand = rules::StandImage;
  // Each case names the images that exist as pairs of costume and pose: 120 and 2 is the result
  // stand, 128 and 1 the podium stand.
  const struct {
    bool result;
    int rank;
    std::set<std::pair<int, int>> existing;
    Stand chosen;
  } cases[] = {
    { true, 1, { { 120, 2 }, { 128, 1 } }, rules::kResultStand },
    { true, 3, { { 120, 2 } }, rules::kResultStand },
    { true, 4, { { 120, 2 }, { 128, 1 } }, rules::kPodiumStand },
    { false, 1, { { 120, 2 }, { 128, 1 } }, rules::kPodiumStand },
    { true, 2, { { 128, 1 } }, rules::kPodiumStand },
    { true, 2, {}, rules::kDefaultStand },
    { false, 5, { { 120, 2 } }, rules::kDefaultStand },
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(testing::Message() << test.result << " rank " << test.rank);
    // Replaces the lookup of image files, so the choice can be checked without any images.
    const auto exists = [&](const Stand& stand) {
      return test.existing.count({ stand.costumeType, stand.poseType }) > 0;
    };
    EXPECT_EQ(test.chosen, rules::chooseStandImage(test.result, test.rank, exists));
  }
  // Each further face waits 0.15 s longer than the one before: 9 × 0.15 gives 1.35 s.
  EXPECT_FLOAT_EQ(0.0f, rules::faceDelay(0));
  EXPECT_FLOAT_EQ(0.15f, rules::faceDelay(1));
  EXPECT_FLOAT_EQ(1.35f, rules::faceDelay(9));
}

TEST(ElectionScreenRulesTest, DetailLabelsAndVoterRows) {
  // Rank 20 is the last one shown as a number. From 21 on, or with the flag set at any rank, a
  // question mark takes its place.
  EXPECT_EQ("総合20位", rules::detailRankText(20, false));
  EXPECT_EQ("? 位", rules::detailRankText(21, false));
  EXPECT_EQ("? 位", rules::detailRankText(1, true));
  // The votes follow the same limit of 20, and either flag hides them even for the first rank.
  EXPECT_TRUE(rules::showsDetailVotes(20, false, false));
  EXPECT_FALSE(rules::showsDetailVotes(21, false, false));
  EXPECT_FALSE(rules::showsDetailVotes(1, false, true));
  EXPECT_FALSE(rules::showsDetailVotes(1, true, false));

  // The fields begin with rank, user id, name and points. The player is looked for by id, so 701
  // is found in the list and 999 needs a row of its own.
  const std::vector<Work::VotedUser> top { { 1, 700, "A", 30, 0, 0 }, { 2, 701, "B", 20, 0, 0 } };
  EXPECT_FALSE(rules::needsOwnVoterRow({ 2, 701, "B", 20, 0, 0 }, top)) << "the player is among the voters";
  EXPECT_TRUE(rules::needsOwnVoterRow({ 9, 999, "me", 1, 0, 0 }, top));

  const struct {
    int rank;
    int point;
    bool greyed;
    const char* rankText;
    const char* pointText;
  } voters[] = {
    { 1, 30, false, "1位", "投票数：30票" },
    { 3, 1, false, "3位", "投票数：1票" },
    { 4, 30, true, "4位", "投票数：30票" },
    { 2, 0, true, "", " - 票" },
  };
  for (const auto& test : voters) {
    SCOPED_TRACE(testing::Message() << test.rank << "/" << test.point);
    const Work::VotedUser voter { test.rank, 1, "x", test.point, 0, 0 };
    EXPECT_EQ(test.greyed, rules::isVoterGreyed(voter));
    EXPECT_EQ(test.rankText, rules::voterRankText(voter));
    EXPECT_EQ(test.pointText, rules::voterPointText(voter));
  }
  // All three flags must be off for the counts to show.
  EXPECT_TRUE(rules::showsVoterCounts(false, false, false));
  EXPECT_FALSE(rules::showsVoterCounts(true, false, false));
  EXPECT_FALSE(rules::showsVoterCounts(false, true, false));
  EXPECT_FALSE(rules::showsVoterCounts(false, false, true));
}

TEST(ElectionBannerCycleTest, OneBannerNeverTurnsThreeTurnEveryFiveSecondsAndWrap) {
  ElectionBannerCycle single(1);
  EXPECT_FALSE(single.turns());
  // `step` returns the new page when the strip turns and -1 when it doesn't. With one banner, 20 s
  // bring no turn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(-1, single.step(1.0f, false));

  ElectionBannerCycle three(3);
  ASSERT_TRUE(three.turns());
  std::vector<int> moves;
  for (int second = 1; second <= 15; ++second) {
    const int page = three.step(1.0f, false);
    // Packs second and page into one number, so a turn at the wrong time and a turn to the wrong
    // page both show: 1002 is page 2 after 10 s.
    if (page >= 0) moves.push_back(second * 100 + page);
  }
  EXPECT_EQ((std::vector<int> { 501, 1002, 1500 }), moves) << "pages 1 and 2 after 5 and 10 s, back to 0 at 15 s";

  // A turn due while the strip is scrolled waits another 5 s.
  EXPECT_EQ(-1, three.step(5.0f, true));
  EXPECT_EQ(0, three.page());
  EXPECT_EQ(-1, three.step(4.9f, false));
  EXPECT_EQ(1, three.step(0.1f, false));

  // Setting the page also clears the time waited, so 4 s bring nothing and the fifth second wraps
  // from page 2 to 0.
  three.setPage(2);
  EXPECT_EQ(-1, three.step(4.0f, false)) << "a scroll by hand starts the wait again";
  EXPECT_EQ(0, three.step(1.0f, false));
}

}  // namespace
