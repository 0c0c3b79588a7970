// @file The boss damage number.
#include "Classes/ccb/parts/quest/CCBPartsQuestBossDamage.h"

#include <algorithm>
#include <cstring>

#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

namespace {

// Shows a number as separate sprites, one decimal character each, swapping their frames instead of
// drawing text. Layout loading first binds the sprites by the digit at the end of their member
// names; setDamage() then fills them from the ones upwards and skips unbound ones.
const char* const kSource = "Classes/ccb/parts/quest/CCBPartsQuestBossDamage";
const char* const kSheet = "quest_moji.plist";
const char* const kDigitPrefix = "ccbDamageDigit";

}  // namespace

CCBPartsQuestBossDamage* CCBPartsQuestBossDamage::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsQuestBossDamage>(parent, reader);
}

bool CCBPartsQuestBossDamage::onAssignCCBMemberVariable(CCObject* target, const char* name, CCNode* node) {
  if (target != this || !name) return false;
  const size_t prefix = std::strlen(kDigitPrefix);
  // Exactly one character may follow the prefix: "ccbDamageDigit3" gives 3 and binds m_digits[2],
  // while "ccbDamageDigit10" is refused by its length.
  if (std::strncmp(name, kDigitPrefix, prefix) != 0 || std::strlen(name) != prefix + 1) return false;
  const int number = name[prefix] - '0';
  if (number < 1 || number > kDigitCount) return false;
  return Zorvik::CCB::Parts::bindMember(m_digits[number - 1], node, kSource);
}

std::string CCBPartsQuestBossDamage::digitFrameName(char digit) {
  return std::string("quest_damagenumber") + digit + ".png";
}

void CCBPartsQuestBossDamage::setDamage(int damage) {
  const std::string text = std::to_string(std::min(damage, kMaxDamage));
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  cache->addSpriteFramesWithFile(kSheet);
  const int length = static_cast<int>(text.size());
  for (int k = 1; k <= kDigitCount; ++k) {
    CCSprite* digit = m_digits[k - 1].get();
    if (!digit) continue;
    if (k > length) {
      digit->setVisible(false);
      continue;
    }
    // Text is read from its right end. For 1205, k = 1 takes text[3], '5', and k = 4 takes
    // text[0], '1', while 5 to 7 are hidden.
    if (CCSpriteFrame* frame = cache->spriteFrameByName(digitFrameName(text[length - k]).c_str())) {
      digit->setDisplayFrame(frame);
    }
    digit->setVisible(true);
  }
}

CCSprite* CCBPartsQuestBossDamage::getDigit(int number) const {
  return number >= 1 && number <= kDigitCount ? m_digits[number - 1].get() : nullptr;
}
