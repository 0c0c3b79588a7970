// @file The sprite digits of the guild battle's combo and resonance numbers: frames of "gvg_comboNumber.plist".
#pragma once

class CCSprite;

namespace GvgComboDigits {

constexpr const char* kSheet = "gvg_comboNumber";
// The place value of each digit sprite: index 0 the ones, 3 the thousands.
constexpr int kDigits = 4;

// The digit at `index` of `number` (0 the ones), or -1 when the number has no such digit.
int digitAt(int number, int index);
// The frame "gvg_comboNum<digit>.png" on the sprite, shown; the placeholder image when the sheet
// or the frame is missing. `glow` draws it additively (source one, destination one).
void showDigit(CCSprite* sprite, int digit, bool glow);
// Hidden, with the placeholder image.
void clear(CCSprite* sprite);

}  // namespace GvgComboDigits
