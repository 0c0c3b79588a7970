// @file The record list's pages: three matches a page, which match a row shows, the row tags and
// positions, and a row's texts.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/parts/gvg/GvgRecordPages.h"
#include "tests/support/ScopedTimeZone.h"

namespace {

using namespace GvgRecordPages;

TEST(GvgRecordPages, PagesOfThree) {
  const std::pair<size_t, int> cases[] { { 0, 1 }, { 1, 1 }, { 3, 1 }, { 4, 2 }, { 6, 2 }, { 7, 3 } };
  for (const auto& [count, pages] : cases) EXPECT_EQ(pageCount(count), pages) << count;
  EXPECT_EQ(startPage(0), 1);
  EXPECT_EQ(startPage(2), 2);
}

TEST(GvgRecordPages, RowsOfAPage) {
  // Four matches: page 1 is full, page 2 shows one and hides two.
  EXPECT_EQ(entryIndex(1, 0, 4), 0);
  EXPECT_EQ(entryIndex(1, 2, 4), 2);
  EXPECT_EQ(entryIndex(2, 0, 4), 3);
  EXPECT_EQ(entryIndex(2, 1, 4), -1);
  EXPECT_EQ(entryIndex(2, 2, 4), -1);
  EXPECT_EQ(entryIndex(1, 0, 0), -1);
  EXPECT_EQ(entryIndex(0, 0, 4), -1);
  EXPECT_EQ(entryIndex(1, 3, 9), -1);
}

TEST(GvgRecordPages, RowsAreMadeFromTheBottomTagAndStackUp) {
  EXPECT_EQ(creationTags(), (std::vector<int> { 2097138, 2097137, 2097136 }));
  const RowsGeometry tall = layoutRows({ { 90.0f, 90.0f, 90.0f }, 40.0f, 400.0f, true });
  ASSERT_EQ(tall.rowPositions.size(), 3u);
  EXPECT_EQ(tall.rowPositions[0].y, 20.0f);
  EXPECT_EQ(tall.rowPositions[2].y, 200.0f);
  EXPECT_EQ(tall.rowPositions[2].x, 15.0f);
  EXPECT_FLOAT_EQ(tall.childShift, 290.0f + 40.0f - 0.78f * 400.0f);
  const RowsGeometry shortScreen = layoutRows({ { 90.0f, 90.0f, 90.0f }, 40.0f, 400.0f, false });
  EXPECT_FLOAT_EQ(shortScreen.childShift, tall.childShift + 16.0f);
}

TEST(GvgRecordPages, RowTexts) {
  testsupport::ScopedTimeZone zone("UTC");
  EXPECT_EQ(matchTimeText("2026-03-05T08:04:00", "予選"), "03/05 08:04 予選");
  EXPECT_EQ(resultIcon(true), "ui_pvp_icon_win.png");
  EXPECT_EQ(resultIcon(false), "ui_pvp_icon_lose.png");
}

}  // namespace
