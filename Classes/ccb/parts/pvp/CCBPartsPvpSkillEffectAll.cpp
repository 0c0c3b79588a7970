// @file The holder of the effect of an area skill that hits a whole side.
#include "Classes/ccb/parts/pvp/CCBPartsPvpSkillEffectAll.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpSkillEffectAll* CCBPartsPvpSkillEffectAll::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpSkillEffectAll>(parent, reader);
}

void CCBPartsPvpSkillEffectAll::playSkillAllAniamtion(int skillEffectId, bool enemySide) {
  CCNode* part = PvpParts::loadSkillEffectAnimation(skillEffectId);
  if (!PvpParts::replaceChild(this, part)) return;
  part->setPosition(ccp(enemySide ? kEffectX : -kEffectX, 0));
  part->setScaleX(enemySide ? 1 : -1);
  part->setScaleY(1);
}
