// @file The enemy circle's belt at the top of the guild-battle screen.
#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTerop.h"

#include "Classes/ccb/parts/gvg/CCBPartsGvgBattleHeadTeropDelegate.h"
#include "engine/scene/CCLabelTTF.h"

CCBPartsGvgBattleHeadTerop* CCBPartsGvgBattleHeadTerop::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsGvgBattleHeadTerop>(parent, reader);
}

void CCBPartsGvgBattleHeadTerop::resonanceEnded() {
  if (m_delegate) m_delegate->hideTopBelt();
}
