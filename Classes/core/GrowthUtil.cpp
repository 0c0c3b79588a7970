// @file Texts of the card growth patterns.
#include "Classes/core/GrowthUtil.h"

#include "data/master/card/MCard.h"
#include "engine/base/CCLog.h"
#include "engine/base/LogGuard.h"

// Maps the growth pattern of a card to its display text; the card overload only passes its
// growthPatternType on, so both share one switch and its assertion.
std::string GrowthUtil::getGrowthPatternString(int pattern) {
  switch (pattern) {
    case 1: return "早熟";
    case 2: return "普通";
    case 3: return "晩成";
    default:
      engine::assertFailed(engine::formatLine("Illegal pattern=%d", pattern));
      return "";
  }
}

std::string GrowthUtil::getGrowthPatternString(const MCard& card) { return getGrowthPatternString(card.growthPatternType); }
