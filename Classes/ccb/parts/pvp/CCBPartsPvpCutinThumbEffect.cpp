// @file The flash over the side that receives a bonus.
#include "Classes/ccb/parts/pvp/CCBPartsPvpCutinThumbEffect.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpCutinThumbEffect* CCBPartsPvpCutinThumbEffect::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpCutinThumbEffect>(parent, reader);
}

void CCBPartsPvpCutinThumbEffect::playAnimation(int type) {
  if (type == 0) runTimeline("PlayerEffect");
  if (type == 1) runTimeline("EnemyEffect");
}
