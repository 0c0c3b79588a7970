// @file The dice items' recovery, throw and carousel rules.
#include "Classes/ccb/parts/dice/dice/DiceItemRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace DiceItemRules {

// Pure functions turn a number, such as seconds left, a drag distance or an x position, into what
// the dice items show, and keep no state between calls. For the carousel, snapTarget picks where
// to settle, stepTowards moves one frame closer, and indexAfterSnap reads that same target to
// choose the die.
const ccColor3B kWaitColor { 238, 162, 0 };

// With 5 points at 600 seconds each, full is 3000: a rest of 1300 gives 1700 / 600 = 2, since a
// part of a point does not count, and a rest of 0 gives 5.
int recoveredPoints(long rest, int pointMax, int secondsPerPoint) {
  if (rest < 0) return pointMax;
  const long full = static_cast<long>(pointMax) * secondsPerPoint;
  if (rest >= full || secondsPerPoint <= 0) return 0;
  return static_cast<int>((full - rest) / secondsPerPoint);
}

RecoveryDisplay recoveryDisplay(long rest, int pointMax, int secondsPerPoint) {
  RecoveryDisplay display;
  display.points = recoveredPoints(rest, pointMax, secondsPerPoint);
  char text[64];
  if (display.points < 1) {
    std::snprintf(text, sizeof(text), "全回復まで %02ld:%02ld", rest / 60, rest % 60);
    display.color = kWaitColor;
    display.background = "ui_sugoroku_event_btn_desable.png";
    display.enableImage = "ui_sugoroku_event_btn_blue_text1_desable.png";
  } else {
    std::snprintf(text, sizeof(text), "所持数：%d/%d", display.points, pointMax);
    display.background = "ui_sugoroku_event_btn_blue.png";
    display.enableImage = "ui_sugoroku_event_btn_blue_text1.png";
  }
  display.text = text;
  return display;
}

ThrowPreparation prepareThrow(float dy, float thresholdMoveY, float thresholdThrow) {
  ThrowPreparation preparation;
  if (!(dy > thresholdMoveY) || thresholdThrow <= 0) return preparation;
  preparation.moved = true;
  preparation.height = std::min(dy, thresholdThrow);
  preparation.alpha = preparation.height / thresholdThrow * 255.0f;
  // With a throw distance of 100, a drag of 50 gives alpha 127.5 and opacity 127, while 99.7 gives
  // about 254.2 and is already ready.
  preparation.ready = preparation.alpha > 254.0f;
  preparation.guideOpacity = preparation.ready ? 255 : static_cast<int>(preparation.alpha);
  return preparation;
}

SlotLook slotLook(float x) {
  SlotLook look;
  if (x <= kLeftEnd || x >= kRightEnd) return look;
  look.visible = true;
  const float c = std::fabs(x - kRestX) / kSpacing;
  // At x 40, c is 0.5, so the scale is 0.5 and y is 57.5. More than 63 from rest, the scale drops
  // to 0 while the item still counts as visible.
  look.scale = c > 0.9f ? 0.0f : 1.0f - c;
  look.y = (x >= 55.0f && x <= 95.0f) ? 75.0f : std::max(35.0f, 95.0f - 75.0f * c);
  return look;
}

float snapTarget(float centreX) {
  if (centreX > 110.0f) return kRightEnd;
  if (centreX < 40.0f) return kLeftEnd;
  return kRestX;
}

float stepTowards(float current, float target, float step) {
  if (current < target) return std::min(target, current + step);
  return std::max(target, current - step);
}

bool nearTarget(float centreX, float target) { return std::fabs(centreX - target) <= kSnapNear; }

int previousIndex(int index, int count) {
  if (count <= 0) return 0;
  return index - 1 < 0 ? count - 1 : index - 1;
}

int nextIndex(int index, int count) {
  if (count <= 0) return 0;
  return index + 1 >= count ? 0 : index + 1;
}

int indexAfterSnap(int index, int count, float target) {
  // Exact comparison works for targets from snapTarget, which returns these very constants.
  if (target == kRightEnd) return previousIndex(index, count);
  if (target == kLeftEnd) return nextIndex(index, count);
  return index;
}

}  // namespace DiceItemRules
