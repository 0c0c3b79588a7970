// @file The home carousel's geometry.
#include "Classes/ccb/parts/mypage/MypageCarouselMath.h"

#include <algorithm>
#include <cmath>

// Computes the place, height, size and speed of carousel buttons without keeping state, so the
// caller feeds each result into the next frame. One wrap at most is applied per move, which needs
// shifts smaller than the wrap width.
float MypageCarouselMath::wrappedX(float x, float dx, float wrapWidth, float cellWidth, int cellCount) {
  const float margin = cellCount >= 4 ? cellWidth : 0;
  float moved = x + dx;
  // With a wrap width of 740 and four cells of 179, a move to 565 passes 561 and lands at -175.
  if (moved > wrapWidth - margin) {
    moved -= wrapWidth;
  } else if (moved < -margin) {
    moved += wrapWidth;
  }
  return moved;
}

float MypageCarouselMath::curveY(float x, float cellHeight) {
  const float fromCenter = x - kCenterX;
  return cellHeight * 0.5f - kCurve * fromCenter * fromCenter + kLift;
}

float MypageCarouselMath::scaleAt(float x, float cellWidth) {
  if (cellWidth <= 0) return kMinScale;
  // Full size holds up to half a cell from the centre, and the minimum starts at one and a half
  // cells.
  const float scale = 1.1f - 0.2f * std::fabs(x - kCenterX) / cellWidth;
  return std::clamp(scale, kMinScale, kMaxScale);
}

float MypageCarouselMath::dampedVelocity(float velocity) {
  return std::fabs(velocity) > kCoastFloor ? velocity * kCoastDamping : velocity;
}

MypageCarouselMath::CoastStep MypageCarouselMath::settle(float velocity, float distance) {
  CoastStep step;
  step.velocity = velocity;
  if (std::fabs(distance) < kCoastFloor) {
    step.velocity = velocity > 0 ? kCoastFloor : -kCoastFloor;
  } else if (std::fabs(velocity) < kCoastFloor) {
    // A slow carousel is sent towards the nearest button: distance -40 at speed 6.5 gives -10.
    step.velocity = distance > 0 ? kCoastFloor : -kCoastFloor;
  }
  if (std::fabs(distance) < kSnapDistance) {
    step.velocity = 0;
    step.snap = true;
  }
  return step;
}

bool MypageCarouselMath::isScrolling(bool touching, float releaseDistance, float velocity) {
  return touching || std::fabs(releaseDistance) >= kScrollingRelease || std::fabs(velocity) >= kScrollingSpeed;
}
