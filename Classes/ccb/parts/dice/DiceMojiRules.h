// @file What the dice banners and pop-ups decide without a scene: the digit row shared by every
// number they draw, a challenge value's difficulty, and the challenge's condition titles.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace DiceMojiRules {

// Tags of the extra digit sprites, removed by tag before a new number is drawn.
constexpr int kBannerDigitTag = 100;
constexpr int kPopupDigitTag = 9840;

// A number drawn from right to left: `digits[0]` is the ones digit (the layout's own sprite),
// `digits[k]` the digit of 10^k (a new sprite at onesX - k*w). At most `maxDigits` digits are
// drawn; `overflow` says the number had more (its lower digits are drawn).
struct DigitRow {
  std::vector<int> digits;
  bool overflow { false };
  // The row's shift for `extra` (= digits.size() - 1) extra digits of width w: the plus sprite
  // moves left by extra*w, the number node right by extra*w/2 so that the row stays centred.
  int extra() const { return digits.empty() ? 0 : static_cast<int>(digits.size()) - 1; }
  float digitX(float onesX, int k, float width) const { return onesX - k * width; }
  float plusShift(float width) const { return -extra() * width; }
  float nodeShift(float width) const { return extra() * width / 2.0f; }
};
// A negative number is drawn as 0.
DigitRow digitRow(int value, int maxDigits);

// "name_%d"-style frame name of one digit; the format takes the digit as its only argument.
std::string digitFrame(const char* format, int digit);

// How many of the five thresholds the value reaches, at least 1.
int difficulty(int value, const std::array<int, 5>& thresholds);

// The challenge's condition title of a condition type: its frame, sheet and sprite scale;
// `known` false for types other than 1, 2, 4 and 5.
struct ConditionTitle {
  bool known { false };
  std::string frame;
  std::string sheet;
  float scale { 1.0f };
};
ConditionTitle conditionTitle(int conditionType);

// The digit frame format and sheet of a dice challenge's difficulty (1 to 5; others as 1).
struct DifficultyDigits {
  const char* format;
  const char* sheet;
};
DifficultyDigits difficultyDigits(int difficulty);

}  // namespace DiceMojiRules
