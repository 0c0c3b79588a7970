// @file The casino's number displays: a row of digit sprites filled from a silver or gold sheet.
#include "Classes/ccb/parts/casino/CasinoDigitSprites.h"

#include <algorithm>

#include "engine/render/CCSpriteFrameCache.h"
#include "engine/scene/CCSprite.h"

std::string CasinoDigitSprites::frameName(char digit, bool gold) {
  return std::string(gold ? "ui_casino_number_gold_" : "ui_casino_number_silver_") + digit + ".png";
}

void CasinoDigitSprites::show(const std::vector<CCSprite*>& onesFirst, int count, bool gold) {
  CCSpriteFrameCache* cache = CCSpriteFrameCache::sharedSpriteFrameCache();
  cache->addSpriteFramesWithFile(gold ? kGoldSheet : kSilverSheet);
  const std::string text = std::to_string(std::max(count, 0));
  for (size_t index = 0; index < onesFirst.size(); ++index) {
    CCSprite* digit = onesFirst[index];
    if (!digit) continue;
    if (index >= text.size()) {
      digit->setVisible(false);
      continue;
    }
    if (CCSpriteFrame* frame = cache->spriteFrameByName(frameName(text[text.size() - 1 - index], gold).c_str())) {
      digit->setDisplayFrame(frame);
    }
    digit->setVisible(true);
  }
}
