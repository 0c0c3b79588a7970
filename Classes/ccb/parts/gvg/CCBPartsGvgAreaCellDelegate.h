// @file What an area row of the guild-battle area choice tells its list.
#pragma once

class CCBPartsGvgAreaCellDelegate {
 public:
  virtual ~CCBPartsGvgAreaCellDelegate() = default;
  // The entry button of the area's row was pressed.
  virtual void entryBtnClickCallback(int areaId) = 0;
};
