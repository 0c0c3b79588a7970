// @file The big texts over one side of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleTerop.h"

CCBPartsGvgBattleTerop* CCBPartsGvgBattleTerop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleTerop>(parent, reader);
}

void CCBPartsGvgBattleTerop::showTeropText(int type) { run(textTimeline(type)); }
