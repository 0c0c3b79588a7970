// @file The own circle's belt at the bottom of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleFootTerop.h"

#include "engine/scene/CCLabelTTF.h"

CCBPartsGvgBattleFootTerop* CCBPartsGvgBattleFootTerop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleFootTerop>(parent, reader);
}

