// @file Numbers drawn as sprite digits of a sheet.
#include "Classes/ccb/parts/popup/produceEvent/ProduceNumberSprites.h"

#include <cstdio>

#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"

namespace ProduceNumberSprites {

long capped(long number, int maxDigits) {
  long largest = 0;
  for (int i = 0; i < maxDigits; ++i) largest = largest * 10 + 9;
  if (number < 0) return 0;
  return number > largest ? largest : number;
}

int digitCount(long number, int maxDigits) {
  long rest = capped(number, maxDigits);
  int count = 1;
  while (rest >= 10) {
    rest /= 10;
    ++count;
  }
  return count;
}

std::string frameName(const char* frameFormat, int digit) {
  char name[64];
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
    const int digit = static_cast<int>(rest % 10);
    rest /= 10;
    if (!sprite) continue;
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

}  // namespace ProduceNumberSprites
