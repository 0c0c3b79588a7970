// @file What the school map view tells its scene.
#pragma once

namespace Data {
struct PartsSchoolMapAreaData;
}  // namespace Data

class CCBPartsSchoolMapDelegate {
 public:
  virtual ~CCBPartsSchoolMapDelegate() = default;
  // An arrow to the neighbouring map of that id was pressed.
  virtual void pressedMoveMap(int /*mapId*/) {}
  // The map was scrolled; the container's offset x.
  virtual void endScroll(float /*offsetX*/) {}
  // The area icon's own copy of the area.
  virtual void pressedAreaIcon(Data::PartsSchoolMapAreaData* /*area*/) {}
  // The zoom to an area or the way back ended.
  virtual void endAreaIconMoveAnim() {}
  virtual void endBirdViewAnim() {}
  // The cross-fade ended and the added map is now the shown one.
  virtual void endChangeDataAnim() {}
};
