// @file The heal number over a card on the replay field.
#include "Classes/ccb/parts/pvp/CCBPartsPvpHealCount.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpHealCount* CCBPartsPvpHealCount::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpHealCount>(parent, reader);
}

void CCBPartsPvpHealCount::setHealCount(int amount) {
  PvpParts::playEffect("se_2007.mp3");
  showNumber(amount);
}
