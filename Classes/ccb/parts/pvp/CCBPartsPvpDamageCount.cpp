// @file The damage number over a card on the replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpDamageCount.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpDamageCount* CCBPartsPvpDamageCount::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpDamageCount>(parent, reader);
}

void CCBPartsPvpDamageCount::setDamegeCount(int delta) { showNumber(-static_cast<long long>(delta)); }
