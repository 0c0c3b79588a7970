// @file What a place icon of the place select tells its panel.
#pragma once

namespace Data {
struct SchoolMapPlaceData;
}  // namespace Data

class CCBPartsSchoolMapPlaceIconDelegate {
 public:
  virtual ~CCBPartsSchoolMapPlaceIconDelegate() = default;
  // The icon is built.
  virtual void placeIconDrawDelegate() {}
  // The icon has drawn the students of the place.
  virtual void placeCharaDrawDelegate(int /*placeId*/) {}
  virtual void pressedPlaceIcon(Data::SchoolMapPlaceData* /*place*/) {}
};
