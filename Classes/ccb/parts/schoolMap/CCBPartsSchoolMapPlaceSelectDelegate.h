// @file What the place select panel tells its screen.
#pragma once

namespace Data {
struct PartsSchoolMapAreaData;
struct SchoolMapPlaceData;
}  // namespace Data

class CCBPartsSchoolMapPlaceSelectDelegate {
 public:
  virtual ~CCBPartsSchoolMapPlaceSelectDelegate() = default;
  virtual void selectedArea(const Data::PartsSchoolMapAreaData* /*area*/) {}
  virtual void selectedPlace(Data::SchoolMapPlaceData* /*place*/) {}
  // Every place icon has drawn its students; the panel takes touches.
  virtual void placeSelectDrawEnd() {}
  virtual void touchGuardTapped() {}
};
