// @file The grade entry's rows: grades highest first, the entered grade kept apart between its
// belts, the select button by entry and area count, and the entry texts.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "Classes/ccb/parts/gvg/GvgGradeRows.h"

namespace {

using namespace GvgGradeRows;

MEventGrade grade(int id) {
  MEventGrade row;
  row.eventId = 7001;
  row.gradeId = id;
  // The size limit cuts a long name short and keeps the closing zero, so the row's buffer is not
  // overrun.
  std::snprintf(row.name, sizeof row.name, "G%d", id);
  return row;
}

std::vector<int> ids(const std::vector<MEventGrade>& grades) {
  std::vector<int> out;
  for (const MEventGrade& g : grades) out.push_back(g.gradeId);
  return out;
}

// Deliberately out of order, so that highest first has to come from build() and not from the
// input.
const std::vector<MEventGrade> kGrades { grade(2), grade(1), grade(4), grade(3) };

TEST(GvgGradeRows, NotEnteredListsEveryGradeHighestFirst) {
  const Layout layout = build(kGrades, 0, false);
  EXPECT_FALSE(layout.entered);
  EXPECT_EQ(ids(layout.others), (std::vector<int> { 4, 3, 2, 1 }));
  ASSERT_EQ(rowCount(layout), 4);
  for (int row = 0; row < 4; ++row) {
    EXPECT_EQ(kindOf(layout, row), eGradeRow);
    // Without belts nothing stands above the grades, so a row's number is also its index in the
    // list.
    EXPECT_EQ(otherIndex(layout, row), row);
  }
}

TEST(GvgGradeRows, EnteredKeepsItsGradeApartBetweenBelts) {
  const Layout layout = build(kGrades, 3, true);
  ASSERT_TRUE(layout.entered);
  ASSERT_TRUE(layout.hasEnteredGrade);
  EXPECT_EQ(layout.enteredGrade.gradeId, 3);
  EXPECT_EQ(ids(layout.others), (std::vector<int> { 4, 2, 1 }));
  ASSERT_EQ(rowCount(layout), 6);
  const std::vector<eRowKind> kinds { eEnteredBelt, eEnteredGrade, eOtherBelt, eGradeRow, eGradeRow, eGradeRow };
  for (int row = 0; row < 6; ++row) EXPECT_EQ(kindOf(layout, row), kinds[row]) << row;
  // Three rows stand above the other grades: a belt, the entered grade and a second belt. Row 3 is
  // therefore index 0 and row 5 is index 2, while row 1 is not one of the others and gives -1.
  EXPECT_EQ(otherIndex(layout, 1), -1);
  EXPECT_EQ(otherIndex(layout, 3), 0);
  EXPECT_EQ(otherIndex(layout, 5), 2);
}

TEST(GvgGradeRows, EnteredGradeMissingFromMasterStillShowsTheBelts) {
  const Layout layout = build(kGrades, 9, false);
  EXPECT_TRUE(layout.entered);
  EXPECT_FALSE(layout.hasEnteredGrade);
  // No grade 9 exists to be taken out of the list, so all four stay below the same three rows as
  // in any entered layout: 3 + 4 = 7. The entered grade's row is counted even though there is no
  // grade to fill it.
  EXPECT_EQ(rowCount(layout), 7);
}

TEST(GvgGradeRows, RowSizes) {
  EXPECT_EQ(rowSize(eEnteredBelt).height, 34.0f);
  EXPECT_EQ(rowSize(eOtherBelt).height, 34.0f);
  EXPECT_EQ(rowSize(eEnteredGrade).height, 140.0f);
  EXPECT_EQ(rowSize(eGradeRow).width, 320.0f);
}

TEST(GvgGradeRows, ButtonByEntryAndAreas) {
  struct Case {
    int entered;
    bool multiArea;
    bool enteredRow;
    eSelectBtnType type;
    const char* label;
  };
  // With several areas, the entered grade's own row offers a change of area and the other rows a
  // change of grade. With a single area there is nothing to change in the entered row, so it is
  // only marked as entered and its label is empty.
  const Case cases[] {
      { 0, false, false, eEntry, "エントリーする" },
      { 0, true, false, eSelectGrade, "この階級を選択" },
      { 3, false, true, eEntried, "" },
      { 3, false, false, eEntry, "エントリーする" },
      { 3, true, true, eChangeArea, "エリアを変更" },
      { 3, true, false, eChangeGrade, "この階級に変更" },
  };
  for (const Case& c : cases) {
    const Layout layout = build(kGrades, c.entered, c.multiArea);
    const eSelectBtnType type = buttonType(layout, c.enteredRow);
    EXPECT_EQ(type, c.type) << c.entered << c.multiArea << c.enteredRow;
    EXPECT_EQ(buttonLabel(type), c.label);
  }
}

TEST(GvgGradeRows, EntryTexts) {
  EXPECT_EQ(confirmText(false), "このエリアにエントリーしますか？");
  EXPECT_EQ(confirmText(true), "エントリーエリアを変更しますか？");
  EXPECT_EQ(doneText(false), "エントリーが完了しました。");
  EXPECT_EQ(doneText(true), "エリアの変更が完了しました。");
  EXPECT_EQ(areaName("ブロンズ", 2), "ブロンズエリア2");
  // The id is simply put at the end, so the address passed in must already end with the
  // parameter's name and equals sign.
  EXPECT_EQ(rewardUrl("https://h/a/gvg/areareward.html?gradeId=", 12), "https://h/a/gvg/areareward.html?gradeId=12");
}

TEST(GvgGradeRows, EntryCountsOnlyWhenTheAnswerMatchesTheMaster) {
  EXPECT_TRUE(showsEntryCounts(3, 3));
  // Two counts against three are not shown in part: any difference hides them all.
  EXPECT_FALSE(showsEntryCounts(3, 2));
  EXPECT_FALSE(showsEntryCounts(3, 0));
}

}  // namespace
