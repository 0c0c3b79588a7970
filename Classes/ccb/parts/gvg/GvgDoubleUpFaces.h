// @file The frames of the guild battle's double-up chance: card faces by multiplier, the rate and
// result digits and the next-chance hint, from their packed sheets.
#pragma once

#include <string>

class CCSprite;

namespace GvgDoubleUpFaces {

constexpr const char* kCardSheet = "gvg_doubleUp";
constexpr const char* kDigitSheet = "gvg_doubleUp_Number";
constexpr const char* kHintSheet = "gvg_doubleUp_kakutoku";

// The four frames of a card face (each without ".png") and whether the max mark shows.
struct Face {
  const char* background;
  const char* numberBackground;
  const char* number;
  bool max;
};
// The face of 1, 2, 4, 8, 16 or 32; another multiplier is logged as an assertion and gets the face of 1.
Face faceFor(int multiplier);

// "gvg_doubleUp_Number2_%02d.png".
std::string digitFrame(int digit);
// "gvg_doubleUp_kakutoku_number%02d.png".
std::string hintFrame(int number);

// The frame of the sheet on the sprite; false (logged, the sprite unchanged) when it is missing.
bool showFrame(CCSprite* sprite, const char* sheet, const std::string& frame);

}  // namespace GvgDoubleUpFaces
