/*
 * Turns image widths, area positions and scroll offsets into points, sizes and durations for the
 * map view, without keeping any state. Images and icons share the same margins through `imageY`,
 * so they stay aligned on both screen heights. The zoom and return moves both get their time from
 * `moveDuration`.
 */
#include "Classes/Work/SchoolWork/SchoolMapViewRules.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Work {

namespace {

float sumOf(const std::vector<float>& widths) { return std::accumulate(widths.begin(), widths.end(), 0.0f); }

}  // namespace

float SchoolMapViewRules::imageY(bool shortScreen) { return -kMarginY - (shortScreen ? kShortScreenShift : 0.0f); }

// Widths 640 and 640 put the images at x -120 and 520; no widths give no positions.
std::vector<CCPoint> SchoolMapViewRules::imagePositions(const std::vector<float>& widths, bool shortScreen) {
  std::vector<CCPoint> positions;
  positions.reserve(widths.size());
  float x = -kMarginX;
  for (float width : widths) {
    positions.emplace_back(x, imageY(shortScreen));
    x += width;
  }
  return positions;
}

CCSize SchoolMapViewRules::contentSize(const std::vector<float>& widths) {
  return CCSize(sumOf(widths) - 2.0f * kMarginX, kContainerHeight);
}

CCPoint SchoolMapViewRules::iconPosition(float positionX, float positionY, bool shortScreen) {
  return CCPoint(positionX - kMarginX, positionY + imageY(shortScreen));
}

CCPoint SchoolMapViewRules::rightArrowPosition(const std::vector<float>& widths) {
  return CCPoint(kRightArrowOffsetX + contentSize(widths).width, kArrowY);
}

// `std::clamp` needs its lower bound not above the upper one, so `contentWidth` must not be
// negative.
float SchoolMapViewRules::clampScrollOffsetX(float x, float contentWidth) { return std::clamp(x, -contentWidth, 0.0f); }

float SchoolMapViewRules::moveDuration(float dx, float dy) {
  const float duration = std::hypot(dx, dy) / kMoveSpeed;
  return duration > 0.0f ? duration : kMinDuration;
}

SchoolMapViewRules::Move SchoolMapViewRules::zoomMove(float positionX, float positionY, float offsetX,
                                                      float areaIconPosY, const CCPoint& node, bool shortScreen) {
  const float marginY = kMarginY + (shortScreen ? kShortScreenShift : 0.0f);
  // With an offset of -200 the screen centre shows content x 360, so an area at 500 starts with
  // `tx` 140. The growth adds (500 - 120) × 0.2 = 76 and the margin takes 120, which leaves 96 and
  // a target x of -96.
  float tx = positionX - (kScreenCentreX - offsetX);
  float ty = areaIconPosY + kAreaIconLift - positionY;
  // The zoom grows the map by 0.2 around its origin, so the area drifts by that share.
  tx += (positionX - kMarginX) * kZoomGrowth;
  ty -= (positionY - marginY) * kZoomGrowth;
  tx -= kMarginX;
  ty += marginY;
  Move move;
  move.target = CCPoint(-tx, ty);
  // The target x is `-tx`, so `tx + node.x` is the horizontal distance from the node to the target
  // with its sign turned; the length is the same.
  move.duration = moveDuration(tx + node.x, ty - node.y);
  return move;
}

SchoolMapViewRules::Move SchoolMapViewRules::returnMove(float positionX, const CCPoint& node) {
  Move move;
  const float x = node.x + (positionX - kMarginX) * kZoomGrowth;
  move.target = CCPoint(x, 0.0f);
  move.duration = moveDuration(x + node.x, node.y);
  return move;
}

}  // namespace Work
