// @file The rows of the guild-battle grade entry: which grades it lists and in what order, the
// belts around the entered grade, each grade's select button, and the entry texts.
#pragma once

#include <string>
#include <vector>

#include "data/master/event/MEventGrade.h"
#include "engine/base/CCGeometry.h"

namespace GvgGradeRows {

// The select button of a grade cell.
enum eSelectBtnType {
  eEntry = 0,           // "エントリーする"
  eEntried = 1,         // button hidden, the entered label shown
  eSelectGrade = 2,     // "この階級を選択"
  eChangeArea = 3,      // "エリアを変更"
  eChangeGrade = 4,     // "この階級に変更"
};

enum eRowKind { eEnteredBelt, eEnteredGrade, eOtherBelt, eGradeRow };

// The grades as the list shows them.
struct Layout {
  bool entered { false };
  bool multiArea { false };
  bool hasEnteredGrade { false };
  MEventGrade enteredGrade {};
  std::vector<MEventGrade> others;  // highest grade id first
};

// Grade id below 1 means not entered: every grade is listed. Entered: the entered grade is kept
// apart and the others are listed.
Layout build(const std::vector<MEventGrade>& grades, int enteredGradeId, bool multiArea);
// The grades; entered: the others and three more rows (two belts and the entered grade).
int rowCount(const Layout& layout);
eRowKind kindOf(const Layout& layout, int row);
// The index into `others` that a grade row shows; -1 for the belts and the entered grade.
int otherIndex(const Layout& layout, int row);
// Belts are 320 x 34, grades 320 x 140.
CCSize rowSize(eRowKind kind);
// The button of the entered grade's row or of another grade's.
eSelectBtnType buttonType(const Layout& layout, bool enteredRow);
// The label of the select button; empty for the entered type.
std::string buttonLabel(eSelectBtnType type);

// The confirmation asked before an entry and the text shown after it, by the state before it.
std::string confirmText(bool entered);
std::string doneText(bool enteredBefore);
// "%sエリア%d" of the grade name and area id.
std::string areaName(const std::string& gradeName, int areaId);
// Entry counts show only when the answer lists as many areas as the master.
bool showsEntryCounts(size_t masterAreas, size_t answerAreas);
// The page of a grade's rewards: the page address with the grade id appended.
std::string rewardUrl(const std::string& pageUrl, int gradeId);

}  // namespace GvgGradeRows
