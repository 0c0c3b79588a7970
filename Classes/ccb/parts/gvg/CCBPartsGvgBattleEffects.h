// @file The hit effects over one circle's card on the guild-battle screen.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGvgBattleEffects.ccbi" with the timelines "damage", "win" and "lose".
class CCBPartsGvgBattleEffects : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleEffects";

  static CCBPartsGvgBattleEffects* create(CCNode* parent, CCBReader* reader);

  void showDamage();
  // 1 "win", 2 "lose"; other outcomes show nothing.
  void showOutcome(int outcome);
};

class CCBPartsGvgBattleEffectsBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleEffectsBuilderLoader, CCBPartsGvgBattleEffects, CCNodeLoader> {};
