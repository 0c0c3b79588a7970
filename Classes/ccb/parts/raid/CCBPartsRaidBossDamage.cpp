// @file The raid boss's damage number.
#include "Classes/ccb/parts/raid/CCBPartsRaidBossDamage.h"

#include <algorithm>
#include <cstdio>

#include "Classes/network/ResourceManager.h"
#include "engine/scene/CCSprite.h"

// Turns a damage value into digit sprites, choosing the picture set by how many digits the number
// has.
CCBPartsRaidBossDamage* CCBPartsRaidBossDamage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsRaidBossDamage>(parent, reader);
}

int CCBPartsRaidBossDamage::sizeClassOf(int digitCount) {
  // Numbers of one to three digits share the pictures of class 3.
  if (digitCount <= 3) return 3;
  return std::min(digitCount, 7);
}

std::string CCBPartsRaidBossDamage::digitFrameName(int sizeClass, char digit) {
  char name[64];
  std::snprintf(name, sizeof name, "raid_boss_damagenumber_%02ddigit_%c", sizeClass, digit);
  return name;
}

void CCBPartsRaidBossDamage::setDamage(unsigned int value) {
  // The cap keeps the text within seven characters, one for each digit sprite.
  const std::string text = std::to_string(std::min(value, kMaxRaidDamage));
  const int length = static_cast<int>(text.size());
  const int sizeClass = sizeClassOf(length);
  Data::ResourceManager* resources = Data::ResourceManager::sharedResourceManager();
  for (int k = 1; k <= kDigitCount; ++k) {
    CCSprite* digit = getDigit(k);
    if (!digit) continue;
    // Hides places left over from a longer number, and keeps the index below from going negative.
    if (k > length) {
      digit->setVisible(false);
      continue;
    }
    // Sprites count from the ones, the text from the left. For 12345 the class is 5; k = 1 takes
    // text[4], '5', and k = 5 takes text[0], '1'.
    const std::string frameName = digitFrameName(sizeClass, text[length - k]);
    if (CCSpriteFrame* frame = resources->getTextureFromTexturePacker(kAtlas, frameName + ".png", "png")) {
      digit->setDisplayFrame(frame);
    }
    digit->setVisible(true);
  }
}
