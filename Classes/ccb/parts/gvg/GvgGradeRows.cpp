// @file The rows of the guild-battle grade entry.
#include "Classes/ccb/parts/gvg/GvgGradeRows.h"

#include <utility>

#include "data/work/EventDataWork.h"

namespace GvgGradeRows {

namespace {
// Turns the grade list into table rows, buttons and texts. build makes the Layout, and the row
// functions then read it, so they must all be given the same one. Once a grade is entered, three
// fixed rows come before the others: a belt, the entered grade and a second belt.
constexpr int kEnteredExtraRows = 3;
}

Layout build(const std::vector<MEventGrade>& grades, int enteredGradeId, bool multiArea) {
  Layout layout;
  layout.multiArea = multiArea;
  layout.entered = enteredGradeId >= 1;
  if (!layout.entered) {
    layout.others = Data::EventDataWork::sortGradesHighestFirst(grades);
    return layout;
  }
  std::vector<MEventGrade> others;
  for (const MEventGrade& grade : grades) {
    if (grade.gradeId == enteredGradeId) {
      layout.enteredGrade = grade;
      // Stays false when the entered id is not among the grades. The layout still counts as
      // entered and keeps its three extra rows, so check this flag before reading enteredGrade.
      layout.hasEnteredGrade = true;
      continue;
    }
    others.push_back(grade);
  }
  layout.others = Data::EventDataWork::sortGradesHighestFirst(std::move(others));
  return layout;
}

int rowCount(const Layout& layout) {
  const int others = static_cast<int>(layout.others.size());
  // With five grades and one of them entered, this gives 4 + 3 = 7 rows.
  return layout.entered ? others + kEnteredExtraRows : others;
}

eRowKind kindOf(const Layout& layout, int row) {
  if (!layout.entered) return eGradeRow;
  // The cases must match kEnteredExtraRows, which rowCount and otherIndex use as the offset of the
  // first ordinary grade. The row is not checked against rowCount.
  switch (row) {
    case 0: return eEnteredBelt;
    case 1: return eEnteredGrade;
    case 2: return eOtherBelt;
    default: return eGradeRow;
  }
}

int otherIndex(const Layout& layout, int row) {
  if (kindOf(layout, row) != eGradeRow) return -1;
  // When entered, row 3 is others[0] and row 4 is others[1]; when not entered, row 0 is already
  // others[0].
  return layout.entered ? row - kEnteredExtraRows : row;
}

CCSize rowSize(eRowKind kind) {
  const bool belt = kind == eEnteredBelt || kind == eOtherBelt;
  return belt ? CCSize(320.0f, 34.0f) : CCSize(320.0f, 140.0f);
}

eSelectBtnType buttonType(const Layout& layout, bool enteredRow) {
  // In an event with one area the entered grade offers nothing to change, so its type is eEntried,
  // which has an empty label.
  if (enteredRow) return layout.multiArea ? eChangeArea : eEntried;
  if (!layout.entered) return layout.multiArea ? eSelectGrade : eEntry;
  return layout.multiArea ? eChangeGrade : eEntry;
}

std::string buttonLabel(eSelectBtnType type) {
  switch (type) {
    case eEntry: return "エントリーする";
    case eSelectGrade: return "この階級を選択";
    case eChangeArea: return "エリアを変更";
    case eChangeGrade: return "この階級に変更";
    case eEntried: break;
  }
  return "";
}

std::string confirmText(bool entered) {
  return entered ? "エントリーエリアを変更しますか？" : "このエリアにエントリーしますか？";
}

std::string doneText(bool enteredBefore) {
  return enteredBefore ? "エリアの変更が完了しました。" : "エントリーが完了しました。";
}

std::string areaName(const std::string& gradeName, int areaId) {
  return gradeName + "エリア" + std::to_string(areaId);
}

// The two lists can only be paired area by area when their sizes agree.
bool showsEntryCounts(size_t masterAreas, size_t answerAreas) { return masterAreas == answerAreas; }

std::string rewardUrl(const std::string& pageUrl, int gradeId) { return pageUrl + std::to_string(gradeId); }

}  // namespace GvgGradeRows
