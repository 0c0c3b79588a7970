// @file Numbers drawn as sprite digits of a sheet: the produce event's point and ranking numbers.
#pragma once

#include <string>
#include <vector>

#include "engine/layout/RetainPtr.h"

class CCNode;
class CCSprite;

namespace ProduceNumberSprites {

// The number capped at the largest of `maxDigits` digits (all nines), never below 0.
long capped(long number, int maxDigits);
// How many digits the capped number has (1 for 0).
int digitCount(long number, int maxDigits);
// Shows the capped number on the sprites, `sprites[0]` the ones: each used sprite takes the
// frame of its digit (the format holds one "%d") from the sheet and shows, the others hide. A
// missing frame keeps the sprite's picture. Null sprites are skipped. Returns the digit count.
int show(const std::vector<CCSprite*>& sprites, const char* sheet, const char* frameFormat, long number,
         int maxDigits);
std::string frameName(const char* frameFormat, int digit);

// A part's digit sprites "ccbSpriteNo<k>" and their lights "ccbSpriteLightNo<k>", k from 1 (the
// ones) to the count.
class DigitSprites {
 public:
  explicit DigitSprites(int count);
  // Binds the node when the name is one of the digits or lights (true), else false.
  bool bind(const char* name, CCNode* node, const char* source);
  // Shows the number on the digits and the lights; returns its digit count.
  int show(const char* sheet, const char* frameFormat, long number);
  CCSprite* digit(int k) const;
  CCSprite* light(int k) const;

 private:
  std::vector<CCSprite*> raw(const std::vector<engine::RetainPtr<CCSprite>>& sprites) const;

  std::vector<engine::RetainPtr<CCSprite>> m_digits;
  std::vector<engine::RetainPtr<CCSprite>> m_lights;
};

}  // namespace ProduceNumberSprites
