// @file Converts a layout's relative positions, sizes and scales to absolute ones.
#pragma once

#include "engine/base/CCGeometry.h"

namespace engine {

class CCBCoordinates {
 public:
  // By position type (CCBPositionType) in a container of `containerSize`; `resolutionScale`
  // serves the multiply-resolution type. Percentages are truncated toward zero.
  static CCPoint absolutePosition(const CCPoint& point, int positionType, const CCSize& containerSize,
                                  float resolutionScale);
  // By size type (CCBSizeType).
  static CCSize absoluteSize(const CCSize& size, int sizeType, const CCSize& containerSize, float resolutionScale);
  // Type 1 multiplies by the resolution scale.
  static float absoluteScale(float scale, int scaleType, float resolutionScale);
};

}  // namespace engine
