// @file The home carousel's geometry: where a button sits, how it wraps, rises and grows, and how a released carousel coasts.
#pragma once

// Buttons slide along x; the centre of the screen (x = 160) is where a button stands highest
// and largest. Pure functions of positions and speeds, so that the layer only moves nodes.
class MypageCarouselMath {
 public:
  static constexpr float kCenterX = 160;
  static constexpr float kCellGap = 6;
  static constexpr float kCurve = 0.003f;
  static constexpr float kLift = 6;
  static constexpr float kMinScale = 0.8f;
  static constexpr float kMaxScale = 1.0f;
  static constexpr float kCoastFloor = 10;
  static constexpr float kCoastDamping = 0.65f;
  static constexpr float kSnapDistance = 5;
  static constexpr float kTouchSpeedDivisor = 1.5f;
  // isScrolling(): a release this far from the touch start, or a speed this high.
  static constexpr float kScrollingRelease = 20;
  static constexpr float kScrollingSpeed = 5;

  // x + dx, wrapped by the wrap width once past an end; with four or more cells the wrap comes
  // one cell width earlier on both sides.
  static float wrappedX(float x, float dx, float wrapWidth, float cellWidth, int cellCount);
  // h × 0.5 − 0.003 × (x − 160)² + 6.
  static float curveY(float x, float cellHeight);
  // 1.1 − 0.2 × |x − 160| / w, held within 0.8 to 1.0.
  static float scaleAt(float x, float cellWidth);

  // One coasting frame after the move by the (damped) velocity: `distance` is 160 minus the x of
  // the button now nearest the centre. Near the centre the speed is held at ±10 so that the
  // carousel neither stalls nor overshoots by much; within 5 points it snaps.
  struct CoastStep {
    float velocity { 0 };
    bool snap { false };  // move the children by the distance and stop coasting
  };
  static float dampedVelocity(float velocity);
  static CoastStep settle(float velocity, float distance);

  static bool isScrolling(bool touching, float releaseDistance, float velocity);
};
