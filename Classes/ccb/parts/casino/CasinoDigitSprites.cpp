// @file The casino's number displays: a row of digit sprites filled from a silver or gold sheet.
#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"

#include <algorithm>

#include "engine/base/CCArray.h"
#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

// Draws a number on a row of sprites, one digit each, in silver or gold. digitsOf collects a
// display's sprites from right to left, and show relies on that order to fill them from the ones
// upwards, naming each frame through frameName.
std::string CasinoDigitSprites::frameName(char digit, bool gold) {
  return std::string(gold ? "ui_casino_number_gold_" : "ui_casino_number_silver_") + digit + ".png";
}

void CasinoDigitSprites::show(const std::vector<CCSprite*>& onesFirst, int count, bool gold) {
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  cache->addSpriteFramesWithFile(gold ? kGoldSheet : kSilverSheet);
  // A negative count is shown as 0, which keeps a minus sign out of the frame names.
  const std::string text = std::to_string(std::max(count, 0));
  for (size_t index = 0; index < onesFirst.size(); ++index) {
    CCSprite* digit = onesFirst[index];
    if (!digit) continue;
    if (index >= text.size()) {
      digit->setVisible(false);
      continue;
    }
    // The text is read from its end: for 120 the sprites get 0, 2 and 1 in turn, and a fourth is
    // hidden.
    if (CCSpriteFrame* frame = cache->spriteFrameByName(frameName(text[text.size() - 1 - index], gold).c_str())) {
      digit->setDisplayFrame(frame);
    }
    digit->setVisible(true);
  }
}

std::vector<CCSprite*> CasinoDigitSprites::digitsOf(CCNode* display) {
  std::vector<CCSprite*> digits;
  CCArray* children = display ? display->getChildren() : nullptr;
  for (unsigned index = 0; children && index < children->count(); ++index) {
    if (auto* digit = dynamic_cast<CCSprite*>(children->objectAtIndex(index))) digits.push_back(digit);
  }
  // Child order in the layout need not follow position, so the sprites are sorted by x, largest
  // first; equal positions keep their child order.
  std::stable_sort(digits.begin(), digits.end(),
                   [](CCSprite* a, CCSprite* b) { return a->getPositionX() > b->getPositionX(); });
  return digits;
}
