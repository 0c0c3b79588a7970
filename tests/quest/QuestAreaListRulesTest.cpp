// @file The area list's decisions: the listed chapters and their order, the current mark, the table's rows and heights, the tabs and the locked-chapter popup.
#include <gtest/gtest.h>

#include <vector>

#include "Classes/ccb/scene/quest/QuestAreaListRules.h"

namespace {

using namespace QuestAreaList;

// The results are zero-based positions in the enabled list, not chapter ids. Each progress entry
// says whether a user row exists and how often the chapter was cleared.
TEST(QuestAreaListRulesTest, ListedChaptersNewestFirst) {
  struct Case {
    const char* name;
    int type;
    int guideStep;
    std::vector<ChapterProgress> enabled;
    std::vector<int> listed;
  };
  // Positions 0 to 2 are cleared and 3 is the first that is not, so the walk takes 3 and stops;
  // position 4 stays out. Reversed, that gives 3, 2, 1, 0.
  const std::vector<ChapterProgress> threeClearedOneNew { { true, 1 }, { true, 2 }, { true, 1 }, { false, 0 }, { false, 0 } };
  const Case cases[] = {
    { "cleared 1 to 3, 4 never played", 1, 100, threeClearedOneNew, { 3, 2, 1, 0 } },
    { "guide not finished", 1, 3, threeClearedOneNew, { 0 } },
    { "a row not yet cleared stops the walk", 1, 100, { { true, 1 }, { true, 0 }, { true, 1 } }, { 1, 0 } },
    { "no cleared type-4 chapter", 4, 3, { { false, 0 }, { false, 0 } }, { 0 } },
    { "the guide does not limit type 4", 4, 3, { { true, 1 }, { false, 0 } }, { 1, 0 } },
    { "no enabled chapters", 1, 3, {}, {} },
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestAreaListRules::listedChapters(c.type, c.guideStep, c.enabled), c.listed) << c.name;
  }
}

// The arguments are chapter type, guide step and clear count. An unfinished guide at step 3 takes
// the mark from type 1, but not from type 4.
TEST(QuestAreaListRulesTest, TheNewestChapterIsCurrentWhileUncleared) {
  EXPECT_TRUE(QuestAreaListRules::newestIsCurrent(1, 100, 0));
  EXPECT_FALSE(QuestAreaListRules::newestIsCurrent(1, 100, 1));
  EXPECT_FALSE(QuestAreaListRules::newestIsCurrent(1, 3, 0));
  EXPECT_TRUE(QuestAreaListRules::newestIsCurrent(4, 3, 0));
}

TEST(QuestAreaListRulesTest, RowsByPeriodModeBannersAndChapters) {
  auto kinds = [](const std::vector<TableCellDataInfo>& rows) {
    std::vector<int> out;
    for (const TableCellDataInfo& row : rows) out.push_back(row.kind);
    return out;
  };
  EXPECT_EQ(kinds(QuestAreaListRules::rows(false, false, {}, { 4 })),
            (std::vector<int> { kRowNavigator, kRowSpacer, kRowTabs, kRowSpacer, kRowChapter, kRowSpacer }));
  // Leaving out the tabs row does not leave out the spacer after it, so with no banners and no
  // chapters three spacers end the list.
  EXPECT_EQ(kinds(QuestAreaListRules::rows(true, true, {}, {})),
            (std::vector<int> { kRowNavigator, kRowSpacer, kRowBeginner, kRowSpacer, kRowSpacer, kRowSpacer }));

  // Nine rows: navigator, spacer, tabs and spacer take positions 0 to 3, then come two banners,
  // two chapters and the closing spacer. The index starts again at 0 for the chapters.
  const std::vector<TableCellDataInfo> rows = QuestAreaListRules::rows(false, false, { 71, 72 }, { 4, 3 });
  ASSERT_EQ(rows.size(), 9u);
  const TableCellDataInfo expected[] = {
    { kRowBanner, 0, 71 }, { kRowBanner, 1, 72 }, { kRowChapter, 0, 4 }, { kRowChapter, 1, 3 } };
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(rows[4 + i].kind, expected[i].kind) << i;
    EXPECT_EQ(rows[4 + i].index, expected[i].index) << i;
    EXPECT_EQ(rows[4 + i].id, expected[i].id) << i;
  }
}

TEST(QuestAreaListRulesTest, RowHeightsTabsAndTheLockedPopup) {
  // Navigator, beginner and tabs rows take their heights from here; the other kinds have fixed
  // ones, and an unknown kind gets 0.
  const RowHeights heights { 44, 0, 38 };
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowNavigator, heights), 44);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowBeginner, heights), 0);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowTabs, heights), 38);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowBanner, heights), 80);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowChapter, heights), 137);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(kRowSpacer, heights), 5);
  EXPECT_FLOAT_EQ(QuestAreaListRules::rowHeight(999, heights), 0);

  EXPECT_EQ(QuestAreaListRules::chapterTypeOfTab(kTabMain), 1);
  EXPECT_EQ(QuestAreaListRules::chapterTypeOfTab(kTabSub), 4);
  // The two directions treat unknown input differently: an unknown tab gives type 0, while an
  // unlisted type falls back to the main tab.
  EXPECT_EQ(QuestAreaListRules::chapterTypeOfTab(7), 0);
  EXPECT_EQ(QuestAreaListRules::tabOfChapterType(4), kTabSub);
  EXPECT_EQ(QuestAreaListRules::tabOfChapterType(1), kTabMain);
  EXPECT_EQ(QuestAreaListRules::tabOfChapterType(2), kTabMain);

  // The image needs both: the first two ids equal, and type 4.
  EXPECT_TRUE(QuestAreaListRules::lockedShowsTipsImage(9, 9, 4));
  EXPECT_FALSE(QuestAreaListRules::lockedShowsTipsImage(8, 9, 4));
  EXPECT_FALSE(QuestAreaListRules::lockedShowsTipsImage(9, 9, 1));
}

}  // namespace
