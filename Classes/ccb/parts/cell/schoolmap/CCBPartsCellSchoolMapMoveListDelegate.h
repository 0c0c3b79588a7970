// @file What a cell of the map-move list tells its pop-up.
#pragma once

class CCBPartsCellSchoolMapMoveListDelegate {
 public:
  virtual ~CCBPartsCellSchoolMapMoveListDelegate() = default;
  virtual void pressedMoveListCell(int /*mapId*/) {}
};
