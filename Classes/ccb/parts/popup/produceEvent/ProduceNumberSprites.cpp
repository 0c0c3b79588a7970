// @file Numbers drawn as sprite digits of a sheet.
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"

#include <cstdio>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"

namespace ProduceNumberSprites {

// Turns a number into decimal digits and puts them on a row of sprites, the ones first. The free
// functions do the work: the number is capped to what the row can hold, its digits are counted,
// and each digit becomes a frame name looked up in the sheet. DigitSprites keeps two equal rows,
// digits and lights, binds them by layout name and shows the same number on both. The cap is built
// as a run of nines, so 3 digits give 9, 99, 999 and 1234 becomes 999; that many nines must fit in
// a long.
long capped(long number, int maxDigits) {
  long largest = 0;
  for (int i = 0; i < maxDigits; ++i) largest = largest * 10 + 9;
  if (number < 0) return 0;
  return number > largest ? largest : number;
}

int digitCount(long number, int maxDigits) {
  long rest = capped(number, maxDigits);
  // Starts at 1 so that 0 still has one digit. For 507 the loop leaves 50, then 5, and the count
  // is 3.
  int count = 1;
  while (rest >= 10) {
    rest /= 10;
    ++count;
  }
  return count;
}

std::string frameName(const char* frameFormat, int digit) {
  char name[64];
  // The buffer bounds the name at 63 characters; a longer one is cut off.
  std::snprintf(name, sizeof name, frameFormat, digit);
  return name;
}

int show(const std::vector<CCSprite*>& sprites, const char* sheet, const char* frameFormat, long number,
         int maxDigits) {
  long rest = capped(number, maxDigits);
  const int count = digitCount(number, maxDigits);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  for (size_t k = 0; k < sprites.size(); ++k) {
    CCSprite* sprite = sprites[k];
    // Takes the digits from the right: 507 gives 7, 0, 5. The division comes before the null check
    // so that a missing sprite still uses up its place and the later digits do not shift.
    const int digit = static_cast<int>(rest % 10);
    rest /= 10;
    if (!sprite) continue;
    // Hides the places above the highest digit, so 507 on five sprites shows no leading zeros.
    if (static_cast<int>(k) >= count) {
      sprite->setVisible(false);
      continue;
    }
    if (CCSpriteFrame* frame = resources->getTextureFromTexturePacker(sheet, frameName(frameFormat, digit), "png")) {
      sprite->setDisplayFrame(frame);
    }
    sprite->setVisible(true);
  }
  return count;
}

DigitSprites::DigitSprites(int count) : m_digits(static_cast<size_t>(count)), m_lights(static_cast<size_t>(count)) {}

bool DigitSprites::bind(const char* name, CCNode* node, const char* source) {
  for (size_t k = 0; k < m_digits.size(); ++k) {
    // Layout names count from 1 while the vectors count from 0.
    const std::string index = std::to_string(k + 1);
    if (Zorvik::CCB::Parts::isMemberName(name, ("ccbSpriteNo" + index).c_str())) {
      return Zorvik::CCB::Parts::bindMember(m_digits[k], node, source);
    }
    if (Zorvik::CCB::Parts::isMemberName(name, ("ccbSpriteLightNo" + index).c_str())) {
      return Zorvik::CCB::Parts::bindMember(m_lights[k], node, source);
    }
  }
  return false;
}

std::vector<CCSprite*> DigitSprites::raw(const std::vector<engine::RetainPtr<CCSprite>>& sprites) const {
  std::vector<CCSprite*> plain;
  // The pointers are borrowed; the members go on holding the references.
  for (const auto& sprite : sprites) plain.push_back(sprite.get());
  return plain;
}

int DigitSprites::show(const char* sheet, const char* frameFormat, long number) {
  const int maxDigits = static_cast<int>(m_digits.size());
  // Both rows have the same length from the constructor, so they are capped alike and either call
  // would return the same count.
  ProduceNumberSprites::show(raw(m_lights), sheet, frameFormat, number, maxDigits);
  return ProduceNumberSprites::show(raw(m_digits), sheet, frameFormat, number, maxDigits);
}

CCSprite* DigitSprites::digit(int k) const {
  // Here k is 1 for the ones; a k outside the row gives null, as does a digit not yet bound.
  return k >= 1 && k <= static_cast<int>(m_digits.size()) ? m_digits[static_cast<size_t>(k - 1)].get() : nullptr;
}

CCSprite* DigitSprites::light(int k) const {
  return k >= 1 && k <= static_cast<int>(m_lights.size()) ? m_lights[static_cast<size_t>(k - 1)].get() : nullptr;
}

}  // namespace ProduceNumberSprites
