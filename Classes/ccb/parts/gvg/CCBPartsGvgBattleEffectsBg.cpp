// @file The resonance background of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffectsBg.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

// Pairs a resonance flag with the background timeline that matches it, both changed together on
// start and stop.
CCBPartsGvgBattleEffectsBg* CCBPartsGvgBattleEffectsBg::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleEffectsBg>(parent, reader);
}

void CCBPartsGvgBattleEffectsBg::startResonance(bool enemySide) {
  m_resonating = true;
  // True gives "Enemy_resonance", false "Player_resonance".
  run(PvpParts::sidePrefixed(enemySide, "resonance"));
}

void CCBPartsGvgBattleEffectsBg::stopResonance() {
  m_resonating = false;
  run("default");
}
