// @file The school map view's geometry without a scene: where the map images, area icons and right arrow stand, the scroll clamp, and the zoom and return targets with their durations.
#pragma once

#include <vector>

#include "engine/base/CCGeometry.h"

namespace Work {

class SchoolMapViewRules {
 public:
  static constexpr float kMarginX = 120.0f;
  static constexpr float kMarginY = 130.0f;
  static constexpr float kShortScreenShift = 64.0f;
  static constexpr float kContainerHeight = 568.0f;
  static constexpr float kLeftArrowX = 20.0f;
  static constexpr float kRightArrowOffsetX = -30.0f;
  static constexpr float kArrowY = 240.0f;
  static constexpr float kZoomScale = 1.2f;
  static constexpr float kZoomGrowth = kZoomScale - 1.0f;
  static constexpr float kMoveSpeed = 500.0f;  // points per second
  static constexpr float kMinDuration = 0.0001f;
  static constexpr float kScreenCentreX = 160.0f;
  static constexpr float kAreaIconLift = 50.0f;

  // One move of the map node: where it goes and for how long.
  struct Move {
    CCPoint target;
    float duration { kMinDuration };
  };

  // The y every map image stands at: -130, or 64 lower on a short screen.
  static float imageY(bool shortScreen);
  // The images side by side: the first at x -120, each next at the previous x plus its width.
  static std::vector<CCPoint> imagePositions(const std::vector<float>& widths, bool shortScreen);
  // (sum of the widths - 240, 568).
  static CCSize contentSize(const std::vector<float>& widths);
  // An area icon at its area's position, shifted by the margin (and 64 lower on a short screen).
  static CCPoint iconPosition(float positionX, float positionY, bool shortScreen);
  // The right arrow: -30 plus the content width, at y 240.
  static CCPoint rightArrowPosition(const std::vector<float>& widths);
  // At most 0, at least minus the content width.
  static float clampScrollOffsetX(float x, float contentWidth);
  // A move of that length at 500 points a second; never shorter than 0.0001 s.
  static float moveDuration(float dx, float dy);

  // The zoom towards an area at (`positionX`, `positionY`) with the scroll offset `offsetX`, the
  // place select's area-icon height `areaIconPosY` and the node's current position `node`.
  static Move zoomMove(float positionX, float positionY, float offsetX, float areaIconPosY, const CCPoint& node,
                       bool shortScreen);
  // The way back from the zoom on the area at `positionX`.
  static Move returnMove(float positionX, const CCPoint& node);
};

}  // namespace Work
