// @file What the newly-opened-place cell tells its screen.
#pragma once

class CCBPartsSchoolMapOpenPlaceCellDelegate {
 public:
  virtual ~CCBPartsSchoolMapOpenPlaceCellDelegate() = default;
  virtual void pressedOpenPlaceCell(int /*areaId*/, int /*placeId*/) {}
};
