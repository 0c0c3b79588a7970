// @file The match result's rules: ranking rows shown as "more" is pressed, the level and time
// texts, the banner, which partners show, and where the ranking cells and nodes go.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "Classes/ccb/parts/gvg/GvgResultRules.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using namespace GvgResultRules;

// The rule functions are called directly with fixed values, without a scene or a server. The table
// here fixes the paging: a press adds ten rows up to the total and hides "more" once the total is
// reached, so 14 rows go 3, 13, 14. The shown count may exceed the total, as with 2 rows and 3
// shown, and is then cut to 2.
TEST(GvgResultRules, MoreShowsTenRowsAtATimeThenHides) {
  struct Case {
    size_t total;
    size_t shown;
    size_t next;
    bool hide;
  };
  const Case cases[] {
      { 14, 3, 13, false },
      { 14, 13, 14, true },
      { 13, 3, 13, true },   // reaching the end exactly
      { 3, 3, 3, true },     // three rows or fewer: the first press hides
      { 2, 3, 2, true },
      { 0, 3, 0, true },
      { 30, 23, 30, true },
  };
  for (const Case& c : cases) {
    const MoreStep step = pressMore(c.total, c.shown);
    EXPECT_EQ(step.shown, c.next) << c.total << "/" << c.shown;
    EXPECT_EQ(step.hideMore, c.hide) << c.total << "/" << c.shown;
  }
  EXPECT_EQ(shownRows(2, kFirstShownRows), 2u);
  EXPECT_EQ(shownRows(14, kFirstShownRows), 3u);
}

TEST(GvgResultRules, Texts) {
  EXPECT_EQ(levelText(0), "Lv. -");
  EXPECT_EQ(levelText(57), "Lv. 57");
  EXPECT_EQ(bannerImage(true), "ui_gvgevent_bg_result_win.jpg");
  EXPECT_EQ(bannerImage(false), "ui_gvgevent_bg_result_lose.jpg");
}

TEST(GvgResultRules, MatchTimeIsJapanTimeWhateverTheDeviceZone) {
  testsupport::ScopedTimeZone zone("America/New_York");
  // The digits must come through unshifted and without the seconds: 21:05 in Japan is 07:05 in New
  // York on that day, which a conversion to the device zone would print.
  EXPECT_EQ(matchTimeText("2026-12-30T21:05:07", "第2試合"), "2026/12/30 21:05 第2試合");
}

TEST(GvgResultRules, PartnerShowsOnlyWithCardAndIcon) {
  Work::PartnerDetail partner;
  EXPECT_FALSE(showsPartner(partner));
  partner.cardId = 1001;
  EXPECT_FALSE(showsPartner(partner));
  std::strcpy(partner.iconImagePath, "card/1001.png");
  EXPECT_TRUE(showsPartner(partner));
  // The icon path is still set here, so this shows that an icon without a card is not enough
  // either.
  partner.cardId = 0;
  EXPECT_FALSE(showsPartner(partner));
}

TEST(GvgResultRules, RankingCellsOverlapAndNodesStackUnderTheTop) {
  const RankingGeometry g = layoutRanking({ 40.0f, 100.0f, { 60.0f, 60.0f, 60.7f } });
  ASSERT_EQ(g.cellPositions.size(), 3u);
  // Rows start 10 points down and step by their height less 5: -10, then -10 - 55 = -65, then
  // -120. The node height adds the same steps to the margin: 10 + 55 + 55 + 55.7 = 175.7.
  EXPECT_EQ(g.cellPositions[0].y, -10.0f);
  EXPECT_EQ(g.cellPositions[1].y, -65.0f);
  EXPECT_EQ(g.cellPositions[2].y, -120.0f);
  EXPECT_EQ(g.cellPositions[2].x, 15.0f);
  EXPECT_FLOAT_EQ(g.cellNodeHeight, 175.7f);
  // The last cell counts in whole points.
  EXPECT_FLOAT_EQ(g.cellNodeY, 40.0f + 175.7f - 60.0f);
  EXPECT_FLOAT_EQ(g.moreNodeY, g.cellNodeY + 40.0f - 175.7f - 5.0f);
  EXPECT_FLOAT_EQ(g.rankingNodeY, 40.0f + 175.7f);
  EXPECT_FLOAT_EQ(g.partHeight, 40.0f + 100.0f + 175.7f - 5.0f);
}

TEST(GvgResultRules, NoRowsLeaveOnlyTheTopMargin) {
  const RankingGeometry g = layoutRanking({ 40.0f, 100.0f, {} });
  EXPECT_TRUE(g.cellPositions.empty());
  EXPECT_FLOAT_EQ(g.cellNodeHeight, 10.0f);
  EXPECT_FLOAT_EQ(g.cellNodeY, 50.0f);
}

TEST(GvgResultRules, OffsetKeepsThePlaceFromTheTopPastThreeRows) {
  EXPECT_FLOAT_EQ(offsetAfterLayout(3, -200.0f, 0.0f, -150.0f), -150.0f);
  // Past three rows the result is -200 - 550 = -750 and the -700 passed last is not used; with
  // three rows the last argument comes back as it is. 550 equals ten row steps of 55.
  EXPECT_FLOAT_EQ(offsetAfterLayout(13, -200.0f, 550.0f, -700.0f), -750.0f);
}

}  // namespace
