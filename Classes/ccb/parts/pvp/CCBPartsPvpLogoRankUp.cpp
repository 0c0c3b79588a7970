// @file The rank-up logo of the promotion scenes; a keyframe plays its sound.
#include "Classes/ccb/parts/pvp/CCBPartsPvpLogoRankUp.h"

#include "Classes/ccb/parts/pvp/PvpPartsSupport.h"

CCBPartsPvpLogoRankUp* CCBPartsPvpLogoRankUp::create(CCNode* parent, CCBReader* reader) {
  return Zorvik::CCB::Parts::createPart<CCBPartsPvpLogoRankUp>(parent, reader);
}

SEL_CallFuncN CCBPartsPvpLogoRankUp::onResolveCCBCCCallFuncSelector(CCObject* target, const char* name) {
  if (target != this || !Zorvik::CCB::Parts::isMemberName(name, "rankUpSe:")) return nullptr;
  return callfuncN_selector(&CCBPartsPvpLogoRankUp::rankUpSe);
}

void CCBPartsPvpLogoRankUp::rankUpSe(CCNode* /*sender*/) { PvpParts::playEffect("se_2047.mp3"); }
