// @file What an area icon of the school map tells its map.
#pragma once

namespace Data {
struct PartsSchoolMapAreaData;
}  // namespace Data

class CCBPartsSchoolMapAreaIconDelegate {
 public:
  virtual ~CCBPartsSchoolMapAreaIconDelegate() = default;
  // The icon's own copy of the area.
  virtual void pressedAreaIcon(Data::PartsSchoolMapAreaData* /*area*/) {}
};
