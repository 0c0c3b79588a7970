// @file The throw animations' face split, total digits and count-down text.
#include "Classes/ccb/parts/dice/animation/DiceThrowRules.h"

#include <cstdio>

#include "Classes/core/Util.h"
#include "engine/base/CCLog.h"

namespace DiceThrowRules {

namespace {
// Turns throw numbers into what the animations show: a total into three faces, a total into digit
// frames, and seconds into clock text. Nothing is kept between calls, and resultDigits gets its
// frame names from remainFrame.
constexpr int kFaceMax = 6;
}

std::array<int, 3> getListFromSum(int sum) {
  if (sum < kLeastSum || sum > kGreatestSum) {
    CCLogError("dice sum %d outside %d to %d, clamped", sum, kLeastSum, kGreatestSum);
    sum = sum < kLeastSum ? kLeastSum : kGreatestSum;
  }
  std::array<int, 3> faces { 1, 1, 1 };
  // Hands out the sum - 3 points left after (1, 1, 1): a sum of 5 runs twice and may give (2, 1,
  // 2). The clamp above keeps the redraw below finite, since up to 18 some die is still under 6.
  for (int step = kLeastSum; step < sum; ++step) {
    int die = Util::createRand(0, 2);
    while (faces[die] >= kFaceMax) die = Util::createRand(0, 2);
    ++faces[die];
  }
  return faces;
}

std::string remainFrame(int digit) {
  char name[64];
  std::snprintf(name, sizeof(name), "event_sugoroku_nokoriNumber_%02d", digit);
  return name;
}

ResultDigits resultDigits(int total) {
  ResultDigits digits;
  if (total < 0) total = 0;
  digits.onesFrame = remainFrame(total % 10);
  if (total > 9) {
    digits.showTens = true;
    digits.tensFrame = remainFrame(total / 10 % 10);
    digits.onesX = 32.0f;
  }
  return digits;
}

std::string feverText(long rest) {
  if (rest < 0) rest = 0;
  const long minutes = rest / 60;
  // 5999 seconds gives "99:59"; 6000 already gives the empty text.
  if (minutes > 99) return std::string();
  char text[16];
  std::snprintf(text, sizeof(text), "%02ld:%02ld", minutes, rest % 60);
  return text;
}

}  // namespace DiceThrowRules
