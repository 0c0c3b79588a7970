// @file What the map-move pop-up tells its map scene.
#pragma once

class CCBPartsSchoolMapMovePopupDelegate {
 public:
  virtual ~CCBPartsSchoolMapMovePopupDelegate() = default;
  // A map of the list was pressed.
  virtual void pressedMoveMap(int /*mapId*/) {}
  // The pop-up has played its way out and is gone.
  virtual void closedMovePopup() {}
};
