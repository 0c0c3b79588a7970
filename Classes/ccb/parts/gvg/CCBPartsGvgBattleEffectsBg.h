// @file The resonance background of the guild-battle screen, on one side or off.
#pragma once

#include <string>

#include "Classes/ccb/parts/common/CCBPartsPattern.h"
#include "Classes/ccb/parts/gvg/GvgBattleTimelinePart.h"
#include "engine/layout/CCNodeLoader.h"

// Read from "CCBPartsGvgBattleEffectsBg.ccbi" with the timelines "Player_resonance", "Enemy_resonance" and "default".
class CCBPartsGvgBattleEffectsBg : public GvgBattleTimelinePart {
 public:
  static constexpr const char* kLayout = "CCBPartsGvgBattleEffectsBg";

  static CCBPartsGvgBattleEffectsBg* create(CCNode* parent, CCBReader* reader);

  void startResonance(bool enemySide);
  void stopResonance();
  bool isResonating() const { return m_resonating; }

 private:
  bool m_resonating { false };
};

class CCBPartsGvgBattleEffectsBgBuilderLoader
    : public Zorvik::CCB::Parts::PartBuilderLoader<CCBPartsGvgBattleEffectsBgBuilderLoader, CCBPartsGvgBattleEffectsBg, CCNodeLoader> {};
