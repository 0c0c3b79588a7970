// @file What the dice items decide without a scene: the normal die's recovered points and label,
// the upward swipe's throw readiness, and the special-dice carousel's positions, scale and snap.
#pragma once

#include <string>

#include "engine/base/ccTypes.h"

namespace DiceItemRules {

// ---- normal die: recovering points ----
constexpr int kDefaultPointMax = 5;
constexpr int kDefaultSecondsPerPoint = 600;
extern const ccColor3B kWaitColor;  // (238, 162, 0): waiting for points, or the free throw

// Points held when the full recovery is `rest` seconds away: the maximum when it has passed
// (rest < 0), none when a whole recovery is still ahead, else the points recovered so far.
int recoveredPoints(long rest, int pointMax, int secondsPerPoint);

// What the normal die shows: with points "所持数：n/max" in white on the blue button; without,
// "全回復まで mm:ss" in the waiting colour on the disabled button.
struct RecoveryDisplay {
  int points { 0 };
  std::string text;
  ccColor3B color { 255, 255, 255 };
  std::string background;
  std::string enableImage;
};
RecoveryDisplay recoveryDisplay(long rest, int pointMax, int secondsPerPoint);

// ---- upward swipe ----
// The drag `dy` above the start, past the vertical threshold, sets the die's height (at most the
// throw distance) and the guide's opacity; the throw is ready once the opacity passes 254.
struct ThrowPreparation {
  bool moved { false };  // false: dy not above the vertical threshold, nothing changes
  float height { 0 };
  float alpha { 0 };
  bool ready { false };
  int guideOpacity { 0 };
};
ThrowPreparation prepareThrow(float dy, float thresholdMoveY, float thresholdThrow);

// ---- special-dice carousel ----
constexpr float kRestX = 75.0f;
constexpr float kSpacing = 70.0f;
constexpr float kLeftEnd = 5.0f;
constexpr float kRightEnd = 145.0f;
constexpr float kSnapStep = 15.0f;
constexpr float kSnapNear = 10.0f;
constexpr float kHeightStep = 10.0f;

// How an item at x looks: shown between the ends, shrinking away from the rest x; high in the
// middle, lower towards the ends.
struct SlotLook {
  bool visible { false };
  float scale { 0 };
  float y { 35.0f };
};
SlotLook slotLook(float x);

// Where a released carousel settles: the right end (previous die) past 110, the left end (next
// die) below 40, else back to rest.
float snapTarget(float centreX);
// One frame of the snap: `step` towards the target, never past it.
float stepTowards(float current, float target, float step);
bool nearTarget(float centreX, float target);

// Index arithmetic on a list of `count` dice, wrapping at both ends; 0 for an empty list.
int previousIndex(int index, int count);
int nextIndex(int index, int count);
// The die a settled snap selects: the previous at the right end, the next at the left end.
int indexAfterSnap(int index, int count, float target);

}  // namespace DiceItemRules
