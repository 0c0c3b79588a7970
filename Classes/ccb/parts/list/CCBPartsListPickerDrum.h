// @file The drum of the list pickers: rows laid out in the scroll view it is the container of,
// the focused row, and the snap to the nearest row once a released drum slows down.
#pragma once

#include "engine/scene/CCLayer.h"

class CCScrollView;

namespace Zorvik {
namespace CCB {
namespace Parts {
namespace List {

class CCBPartsListPickerDrum : public CCLayer {
 public:
  // A released drum moving this many points a frame or less starts to snap.
  static constexpr float kSnapSpeed = 4;
  // Each snapping frame closes this share of the distance to the row...
  static constexpr float kSnapShare = 0.4f;
  // ...until it is this close, when it lands on the row.
  static constexpr float kSnapLand = 2;

  // The row focused at a content offset y: the nearest row from the top, a half row rounding
  // up, clamped to the rows. 0 without rows or row height.
  static int focusIndexAt(float offsetY, float minOffsetY, float rowHeight, int rowCount);
  // The next offset y of a snap towards `target`: 40 % closer, or the target once within 2.
  static float snapStep(float y, float target);

  // The scroll view this drum is the container of, or null.
  CCScrollView* getScrollView() const;
  // Scrolls so that row `index` is focused, without animation.
  virtual void setContentIndexOffset(int index);
  int getRowCount() const { return m_rowCount; }
  float getRowHeight() const { return m_rowHeight; }
  // The row focused at the current offset.
  int currentFocusIndex() const;
  // The per-frame snap.
  void update(float dt) override;
  void onExit() override;

 protected:
  // Sizes the drum for `count` rows of `rowHeight`, scrolls to the top and starts the update.
  void layOutRows(int count, float rowHeight);
  // The centre of row `index` in the drum's space.
  CCPoint rowCentre(int index) const;
  // Called every frame after the snap.
  virtual void afterUpdate() {}

 private:
  int m_rowCount { 0 };
  float m_rowHeight { 0 };
  float m_lastY { 0 };
  bool m_hasLastY { false };
  bool m_snapping { false };
};

}  // namespace List
}  // namespace Parts
}  // namespace CCB
}  // namespace Zorvik
