// @file Converts a layout's relative positions, sizes and scales to absolute ones.
#include "engine/layout/CCBCoordinates.h"

#include <cmath>

#include "engine/layout/CCBFormat.h"

namespace engine {

namespace {

// A percentage of a length, cut toward zero as the editor's integer conversion does.
float percentOf(float length, float percent) { return std::trunc(length * percent / 100.0f); }

}  // namespace

// The result is measured from the container's bottom-left corner; for the corner types, `point` is
// an inset from the named corner, so positive values move inward.
CCPoint CCBCoordinates::absolutePosition(const CCPoint& point, int positionType, const CCSize& container,
                                         float resolutionScale) {
  switch (positionType) {
    // Only y flips: (10, 20) in a 480x320 container becomes (10, 300).
    case kCCBPositionTypeRelativeTopLeft: return CCPoint(point.x, container.height - point.y);
    case kCCBPositionTypeRelativeTopRight: return CCPoint(container.width - point.x, container.height - point.y);
    case kCCBPositionTypeRelativeBottomRight: return CCPoint(container.width - point.x, point.y);
    // Each axis uses its own container dimension: (50, 33) in 480x320 gives (240, 105), the 105.6
    // losing its fraction.
    case kCCBPositionTypePercent:
      return CCPoint(percentOf(container.width, point.x), percentOf(container.height, point.y));
    case kCCBPositionTypeMultiplyResolution: return CCPoint(point.x * resolutionScale, point.y * resolutionScale);
    // Any other type, unknown numbers included, passes through unchanged.
    default: return point;
  }
}

CCSize CCBCoordinates::absoluteSize(const CCSize& size, int sizeType, const CCSize& container, float resolutionScale) {
  switch (sizeType) {
    case kCCBSizeTypePercent:
      return CCSize(percentOf(container.width, size.width), percentOf(container.height, size.height));
    // Here `size` is the margin left over: 80x20 in 480x320 gives 400x300. Nothing clamps it, so a
    // margin larger than the container gives a negative size.
    case kCCBSizeTypeRelativeContainer: return CCSize(container.width - size.width, container.height - size.height);
    // The height stays in absolute units; only the width depends on the container.
    case kCCBSizeTypeHorizontalPercent: return CCSize(percentOf(container.width, size.width), size.height);
    case kCCBSizeTypeVerticalPercent: return CCSize(size.width, percentOf(container.height, size.height));
    case kCCBSizeTypeMultiplyResolution: return CCSize(size.width * resolutionScale, size.height * resolutionScale);
    default: return size;
  }
}

float CCBCoordinates::absoluteScale(float scale, int scaleType, float resolutionScale) {
  // With a resolution scale of 2, 0.5 becomes 1 for the multiplying type and stays 0.5 for every
  // other.
  return scaleType == kCCBScaleTypeMultiplyResolution ? scale * resolutionScale : scale;
}

}  // namespace engine
