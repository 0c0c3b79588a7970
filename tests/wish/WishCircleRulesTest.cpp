// @file The circle panel's and the round history's decisions: the round blocks and texts, the
// activity log's paging and line texts, and the circle menu's tabs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/ccb/parts/wish/WishGuildLogLine.h"
#include "Classes/ccb/parts/wish/WishGuildLogPager.h"
#include "Classes/ccb/parts/wish/WishGuildMenuTabs.h"
#include "Classes/ccb/parts/wish/WishRoundHistoryRows.h"

namespace wishtest {
namespace {

// Makes rows told apart by their text: logPage(2, "b") gives "b0" then "b1", in the order a server
// page arrives. The pager tests read the resulting order from these texts.
std::vector<Work::WishGuildMemberHistory> logPage(int count, const std::string& tag) {
  std::vector<Work::WishGuildMemberHistory> page(count);
  for (int i = 0; i < count; ++i) page[i].history = tag + std::to_string(i);
  return page;
}

// Reduces the rows to their texts, so order and content can be compared in one expectation.
std::vector<std::string> histories(const std::vector<Work::WishGuildMemberHistory>& rows) {
  std::vector<std::string> out;
  for (const auto& row : rows) out.push_back(row.history);
  return out;
}

// Entry 0 is the current round and belongs to the upper block; the remaining entries go to the
// block of earlier rounds. The counts 0, 1 and 3 cover no block, the current one alone, and both.
TEST(WishRoundHistoryRowsTest, BlocksShowTheCurrentRoundAndTheEarlierOnesLastEntryLowest) {
  const auto none = WishRoundHistoryRows::blocksFor(0);
  EXPECT_FALSE(none.showNow);
  EXPECT_FALSE(none.showOld);

  const auto one = WishRoundHistoryRows::blocksFor(1);
  EXPECT_TRUE(one.showNow);
  EXPECT_FALSE(one.showOld);
  EXPECT_TRUE(one.oldRows.empty());
  // With no earlier rows there is nothing to make room for, so the lift stays zero.
  EXPECT_FLOAT_EQ(0.0f, one.oldLift);

  const auto three = WishRoundHistoryRows::blocksFor(3);
  EXPECT_TRUE(three.showNow);
  EXPECT_TRUE(three.showOld);
  ASSERT_EQ(2u, three.oldRows.size());
  // With three entries the old rows are entries 2 and 1, listed from the bottom up: entry 2 at y 0
  // and entry 1 one row height higher, at 107. The lift equals the y of the topmost old row, here
  // 107.
  EXPECT_EQ(2u, three.oldRows[0].entry);
  EXPECT_FLOAT_EQ(0.0f, three.oldRows[0].y);
  EXPECT_EQ(1u, three.oldRows[1].entry);
  EXPECT_FLOAT_EQ(107.0f, three.oldRows[1].y);
  EXPECT_FLOAT_EQ(107.0f, three.oldLift);
}

TEST(WishRoundHistoryRowsTest, RowTexts) {
  EXPECT_EQ("第3ラウンド", WishRoundHistoryRows::roundText(3));
  // Zero and negative ranks both mean that there is no rank to show and share the dash text; 1 is
  // the lowest rank printed as a number.
  const struct {
    int rank;
    const char* text;
  } ranks[] = { { 0, "- 位" }, { -2, "- 位" }, { 1, "1位" }, { 25, "25位" } };
  for (const auto& c : ranks) EXPECT_EQ(c.text, WishRoundHistoryRows::rankText(c.rank)) << c.rank;
  EXPECT_EQ("1,234,567", WishRoundHistoryRows::pointText(1234567));
  EXPECT_EQ("0", WishRoundHistoryRows::pointText(0));
}

// The page size is 10 and 9 rows arrive. A page with fewer rows than asked for proves that the
// server has no more, so no further request is needed to find the end.
TEST(WishGuildLogPagerTest, AShortFirstPageIsTheLastAndLaterReleasesAskForNothing) {
  WishGuildLogPager pager(10);
  EXPECT_EQ(0, pager.firstPage());
  pager.firstPageAnswered(logPage(9, "a"));
  EXPECT_TRUE(pager.lastPage());
  // Shown oldest first: the server's last entry leads.
  EXPECT_EQ("a8", pager.rows().front().history);
  // The values are the part's visibility, its height, the pull distance and the threshold. Nine
  // rows of 76 fill more than 300 and 50 is beyond 20, so being on the last page is the one reason
  // left to refuse.
  const WishGuildLogPager::Pull pulled { true, 300.0f, 50.0f, 20.0f };
  EXPECT_FALSE(pager.wantsNextPage(pulled));
}

TEST(WishGuildLogPagerTest, AFullPageLetsAPullLoadTheNextBeforeTheRowsShown) {
  WishGuildLogPager pager(2);
  pager.firstPage();
  pager.firstPageAnswered(logPage(2, "a"));
  // A page of exactly the page size leaves open whether more rows exist, so it does not count as
  // the last.
  EXPECT_FALSE(pager.lastPage());

  // The first pull meets all conditions and each later one breaks a single condition. Two rows of
  // 76 make a list 152 high: it may equal the part's height, but against 153 it is too short to
  // ask for more. The pull distance must be strictly greater than the threshold.
  const struct {
    WishGuildLogPager::Pull pull;
    bool wants;
    const char* why;
  } pulls[] = {
    { { true, 152.0f, 50.0f, 20.0f }, true, "pulled past the threshold" },
    { { true, 152.0f, 20.0f, 20.0f }, false, "at the threshold" },
    { { false, 152.0f, 50.0f, 20.0f }, false, "part hidden" },
    { { true, 153.0f, 50.0f, 20.0f }, false, "list shorter than the part" },
  };
  // Checked before nextPage is called, because a pager that is loading refuses even a valid pull.
  for (const auto& c : pulls) EXPECT_EQ(c.wants, pager.wantsNextPage(c.pull)) << c.why;

  // Returns the number of rows already held as the offset of the next request, and keeps the
  // scroll position for when the answer comes.
  EXPECT_EQ(2, pager.nextPage(50.0f));
  EXPECT_TRUE(pager.loadingMore());
  // The very pull accepted above is now refused, which keeps one long pull from requesting the
  // same page twice.
  EXPECT_FALSE(pager.wantsNextPage({ true, 152.0f, 50.0f, 20.0f }));

  float scrollY = 0.0f;
  ASSERT_TRUE(pager.nextPageAnswered(logPage(2, "b"), &scrollY));
  // Each page is reversed and then put in front of the rows shown: b0, b1 becomes b1, b0 ahead of
  // a1, a0.
  EXPECT_EQ((std::vector<std::string> { "b1", "b0", "a1", "a0" }), histories(pager.rows()));
  // The list grew by two rows of 76, so the position moves from 50 to 50 - 152 = -102.
  EXPECT_FLOAT_EQ(50.0f - 2 * 76.0f, scrollY);
  EXPECT_FALSE(pager.loadingMore());

  EXPECT_EQ(4, pager.nextPage(60.0f));
  // When the row total is an exact multiple of the page size, the end shows as an empty page. It
  // returns false, marks the last page and leaves the four rows as they were.
  EXPECT_FALSE(pager.nextPageAnswered({}, &scrollY));
  EXPECT_TRUE(pager.lastPage());
  EXPECT_EQ(4u, pager.rows().size());
}

TEST(WishGuildLogLineTest, NameIsColouredForThePlayerAndTheTimeIsHourAndMinute) {
  Work::WishGuildMemberHistory row;
  row.actionUserBean.userId = 7;
  row.actionUserBean.name = "ミナ";
  row.historyDatetime = "2026-03-04T09:05:00";
  EXPECT_EQ("ミナが", WishGuildLogLine::nameText(row));
  // The row's user id is 7. Asked on behalf of player 7 the name gets the player's own colour; for
  // player 8 the same row gets the colour of other members.
  EXPECT_EQ((ccColor3B { 240, 47, 84 }), WishGuildLogLine::nameColour(row, 7));
  EXPECT_EQ((ccColor3B { 0, 122, 208 }), WishGuildLogLine::nameColour(row, 8));
  // The hour keeps its leading zero, and the date and seconds are dropped.
  EXPECT_EQ("09:05", WishGuildLogLine::timeText(row));
}

// Both tabs are drawn with the same two pictures. Choosing the member tab swaps left and right and
// flips the horizontal scale to -1, and the button of the open tab is the disabled one, so it
// cannot be chosen again.
TEST(WishGuildMenuTabsTest, TheMemberTabDisablesItsButtonAndMirrorsTheTabs) {
  const auto bbs = WishGuildMenuTabs::lookFor(WishGuildMenuTabs::kBbs);
  EXPECT_TRUE(bbs.bbsVisible);
  EXPECT_FALSE(bbs.memberVisible);
  EXPECT_EQ("ui_wish_event_btn_tab_01.png", bbs.leftTexture);
  EXPECT_EQ("ui_wish_event_btn_tab_02.png", bbs.rightTexture);
  EXPECT_FALSE(bbs.bbsButtonEnabled);
  EXPECT_TRUE(bbs.memberButtonEnabled);
  EXPECT_FLOAT_EQ(1.0f, bbs.tabScaleX);

  const auto member = WishGuildMenuTabs::lookFor(WishGuildMenuTabs::kMember);
  EXPECT_FALSE(member.bbsVisible);
  EXPECT_TRUE(member.memberVisible);
  EXPECT_EQ("ui_wish_event_btn_tab_02.png", member.leftTexture);
  EXPECT_EQ("ui_wish_event_btn_tab_01.png", member.rightTexture);
  EXPECT_TRUE(member.bbsButtonEnabled);
  EXPECT_FALSE(member.memberButtonEnabled);
  EXPECT_FLOAT_EQ(-1.0f, member.tabScaleX);
}

}  // namespace
}  // namespace wishtest
