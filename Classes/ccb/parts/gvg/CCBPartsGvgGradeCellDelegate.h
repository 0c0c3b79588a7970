// @file What a grade cell of the guild-battle grade entry tells its list.
#pragma once

class CCBPartsGvgGradeCellDelegate {
 public:
  virtual ~CCBPartsGvgGradeCellDelegate() = default;
  // The select button of the grade's cell was pressed.
  virtual void entryBtnClickCallback(int gradeId) = 0;
};
