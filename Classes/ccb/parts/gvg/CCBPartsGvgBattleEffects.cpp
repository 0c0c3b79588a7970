// @file The hit effects over one circle's card on the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleEffects.h"

CCBPartsGvgBattleEffects* CCBPartsGvgBattleEffects::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleEffects>(parent, reader);
}

void CCBPartsGvgBattleEffects::showDamage() { run("damage"); }

void CCBPartsGvgBattleEffects::showOutcome(int outcome) {
  if (outcome == 1) run("win");
  if (outcome == 2) run("lose");
}
